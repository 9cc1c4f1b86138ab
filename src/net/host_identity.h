// Who the host is to its players: a key of its own (EC P-256) and a
// certificate it signed itself, made with OpenSSL the first time it hosts and
// kept for the next games in one file that only its user may read. Nobody
// vouches for the certificate; the players trust it because its SHA-256
// fingerprint came to them in the join code, from the host's own hand.
#pragma once

#include <QByteArray>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <optional>
#include <string>

namespace kordanth {

class HostIdentity {
public:
  // A fresh key and certificate, kept nowhere; nothing when OpenSSL fails.
  static std::optional<HostIdentity> Make();
  // The identity kept in folder. One missing is made and kept there (the
  // folder made, for its user only); one damaged, unreadable or nearly
  // expired is replaced, which one line on standard error tells. When the
  // folder takes no file the identity lasts as long as the process, which
  // a line tells as well. Nothing when OpenSSL fails.
  static std::optional<HostIdentity> InFolder(const std::string &folder);

  // The file in folder that holds the identity.
  static std::string FileIn(const std::string &folder);

  // For the listening side: this certificate and key, TLS 1.3 only.
  QSslConfiguration ServerConfiguration() const;
  // The certificate's SHA-256 (32 bytes), which the join code pins.
  QByteArray Fingerprint() const;
  const QSslCertificate &Certificate() const { return certificate_; }

private:
  HostIdentity(QSslCertificate certificate, QSslKey key)
      : certificate_(std::move(certificate)), key_(std::move(key)) {}
  // The pair as written in the file (the key, then the certificate, PEM),
  // or nothing when it is damaged or expires soon.
  static std::optional<HostIdentity> FromPem(const std::string &pem);

  QSslCertificate certificate_;
  QSslKey key_;
};

} // namespace kordanth
