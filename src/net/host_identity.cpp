/*
 * Loads, makes and keeps the host's TLS identity: a P-256 key and a self-signed certificate,
 * stored together as PEM text in one owner-only file. InFolder reads that file, or on any failure
 * makes a fresh pair and tries to store it. Either way, FromPem turns the text into Qt objects,
 * refusing a key that is not EC, a mismatched pair or a certificate near its end.
 * ServerConfiguration hands the pair to Qt.
 */
#include "net/host_identity.h"

#include <openssl/bio.h>
#include <openssl/bn.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <sys/stat.h>

#include <QCryptographicHash>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <memory>
#include <system_error>

#include "model/whole_file.h"
#include "storage/atomic_file.h"

namespace kordanth {

namespace {

namespace fs = std::filesystem;

// Far enough ahead that a host never sees its code change because of it;
// a day back, so that a player whose clock is behind still accepts it.
constexpr long kValidDays = 20 * 365;
constexpr long kSecondsBack = 24 * 60 * 60;
// A certificate this close to its end is replaced before it is used.
constexpr time_t kRenewBeforeSeconds = 30 * 24 * 60 * 60;
// The file holds a key and a certificate of a few hundred bytes each.
constexpr std::uintmax_t kLargestFile = 16 * 1024;

// Deleter that calls the given OpenSSL free function, so every owned pointer below is released on
// each early return.
template <class T, void (*Free)(T *)> struct Freer {
  void operator()(T *object) const { Free(object); }
};
using OwnedKey = std::unique_ptr<EVP_PKEY, Freer<EVP_PKEY, EVP_PKEY_free>>;
using OwnedX509 = std::unique_ptr<X509, Freer<X509, X509_free>>;
using OwnedBio = std::unique_ptr<BIO, Freer<BIO, BIO_free_all>>;
using OwnedNumber = std::unique_ptr<BIGNUM, Freer<BIGNUM, BN_free>>;

// Never asks for a pass phrase: the file has none, and a damaged one must
// not make OpenSSL read the terminal.
int NoPassPhrase(char *, int, int, void *) { return 0; }

// BIO_get_mem_data gives a length and a pointer into the BIO, so the bytes are copied before the
// BIO is freed; a length of zero or less gives an empty string.
std::string Text(BIO *bio) {
  char *data = nullptr;
  const long size = BIO_get_mem_data(bio, &data);
  return size > 0 ? std::string(data, static_cast<std::size_t>(size)) : std::string();
}

// Writes the unencrypted key first, then the certificate when one is given; FromPem reads them
// back in that same order. Any write failure gives nothing.
std::optional<std::string> PemOf(EVP_PKEY *key, X509 *certificate) {
  const OwnedBio bio(BIO_new(BIO_s_mem()));
  if (!bio || PEM_write_bio_PrivateKey(bio.get(), key, nullptr, nullptr, 0, nullptr, nullptr) != 1)
    return std::nullopt;
  if (certificate && PEM_write_bio_X509(bio.get(), certificate) != 1)
    return std::nullopt;
  return Text(bio.get());
}

std::optional<std::string> CertificatePem(X509 *certificate) {
  const OwnedBio bio(BIO_new(BIO_s_mem()));
  if (!bio || PEM_write_bio_X509(bio.get(), certificate) != 1)
    return std::nullopt;
  return Text(bio.get());
}

// A new key and its self-signed certificate, as the file holds them.
std::optional<std::string> FreshPem() {
  // All three objects are made before any is checked; on failure, unique_ptr frees whichever ones
  // were made.
  const OwnedKey key(EVP_EC_gen("P-256"));
  const OwnedX509 certificate(X509_new());
  const OwnedNumber serial(BN_new());
  if (!key || !certificate || !serial)
    return std::nullopt;
  X509_NAME *name = X509_get_subject_name(certificate.get());
  // The && chain stops at the first failing step. The 127 random bits keep the serial non-negative
  // and within the 20 octets X.509 allows. Validity starts a day back and runs 7300 days ahead,
  // and the subject is also the issuer.
  const bool made =
      X509_set_version(certificate.get(), X509_VERSION_3) == 1 &&
      BN_rand(serial.get(), 127, BN_RAND_TOP_ANY, BN_RAND_BOTTOM_ANY) == 1 &&
      BN_to_ASN1_INTEGER(serial.get(), X509_get_serialNumber(certificate.get())) != nullptr &&
      X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -kSecondsBack) != nullptr &&
      X509_time_adj_ex(X509_getm_notAfter(certificate.get()), kValidDays, 0, nullptr) != nullptr &&
      X509_set_pubkey(certificate.get(), key.get()) == 1 &&
      X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                 reinterpret_cast<const unsigned char *>("Kordanth host"), -1, -1,
                                 0) == 1 &&
      X509_set_issuer_name(certificate.get(), name) == 1 &&
      X509_sign(certificate.get(), key.get(), EVP_sha256()) > 0;
  if (!made)
    return std::nullopt;
  return PemOf(key.get(), certificate.get());
}

void Tell(const std::string &line) { std::fprintf(stderr, "kordanth: %s\n", line.c_str()); }

// The folder for its user alone, made when missing; why not, or nothing.
std::optional<std::string> PrivateFolder(const std::string &folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (error)
    return error.message();
  if (::chmod(folder.c_str(), S_IRWXU) != 0)
    return std::error_code(errno, std::generic_category()).message();
  return std::nullopt;
}

} // namespace

std::string HostIdentity::FileIn(const std::string &folder) {
  return (fs::path(folder) / "host_identity.pem").string();
}

std::optional<HostIdentity> HostIdentity::FromPem(const std::string &pem) {
  const OwnedBio bio(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())));
  if (!bio)
    return std::nullopt;
  // The certificate is read from the same BIO only after a key was read, matching PemOf's order.
  const OwnedKey key(PEM_read_bio_PrivateKey(bio.get(), nullptr, NoPassPhrase, nullptr));
  const OwnedX509 certificate(key ? PEM_read_bio_X509(bio.get(), nullptr, NoPassPhrase, nullptr)
                                  : nullptr);
  // Only EC keys pass, because the Qt key below is built as QSsl::Ec; X509_check_private_key ties
  // the certificate to this key.
  if (!certificate || EVP_PKEY_get_base_id(key.get()) != EVP_PKEY_EC ||
      X509_check_private_key(certificate.get(), key.get()) != 1)
    return std::nullopt;
  // With renewal at now plus 30 days, a certificate ending at or before that compares <= 0 and is
  // refused, and so is a comparison error, which also gives 0.
  time_t renewal = std::time(nullptr) + kRenewBeforeSeconds;
  if (X509_cmp_time(X509_get0_notAfter(certificate.get()), &renewal) <= 0)
    return std::nullopt;
  // Key and certificate are written out again separately, since each Qt object takes its own PEM
  // block.
  const auto keyPem = PemOf(key.get(), nullptr);
  const auto certificatePem = CertificatePem(certificate.get());
  if (!keyPem || !certificatePem)
    return std::nullopt;
  QSslKey qtKey(QByteArray::fromStdString(*keyPem), QSsl::Ec, QSsl::Pem, QSsl::PrivateKey);
  QSslCertificate qtCertificate(QByteArray::fromStdString(*certificatePem), QSsl::Pem);
  if (qtKey.isNull() || qtCertificate.isNull())
    return std::nullopt;
  return HostIdentity(std::move(qtCertificate), std::move(qtKey));
}

std::optional<HostIdentity> HostIdentity::Make() {
  const auto pem = FreshPem();
  return pem ? FromPem(*pem) : std::nullopt;
}

std::optional<HostIdentity> HostIdentity::InFolder(const std::string &folder) {
  const std::string file = FileIn(folder);
  std::error_code error;
  // An error from exists counts as no file.
  if (fs::exists(file, error)) {
    std::string kept;
    // Reads at most kLargestFile bytes. unread holds the reason when reading fails; a file that
    // reads but does not parse also falls through to a new identity.
    const auto unread = ReadWholeFile(file, kLargestFile, "16 KiB", "host identity", kept);
    if (!unread) {
      if (auto identity = FromPem(kept))
        return identity;
    }
    Tell(unread ? *unread + "; a new one is made and the join code changes"
                : "the host identity " + file +
                      " is damaged or expires soon; a new one is made and the join code "
                      "changes");
  }
  // The fresh pair is returned even when storing it fails below; the process just warns.
  const auto pem = FreshPem();
  if (!pem)
    return std::nullopt;
  // The folder is made and limited to its owner before the file is written; a folder failure skips
  // the write.
  auto failure = PrivateFolder(folder);
  if (!failure)
    failure = ReplaceFileContent(file, *pem, FileReaders::OwnerOnly);
  if (failure)
    Tell("cannot keep the host identity in " + folder + ": " + *failure +
         "; the join code holds for this game only");
  return FromPem(*pem);
}

QSslConfiguration HostIdentity::ServerConfiguration() const {
  QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
  configuration.setLocalCertificate(certificate_);
  configuration.setPrivateKey(key_);
  configuration.setProtocol(QSsl::TlsV1_3OrLater);
  // Players show no certificate: the join code's secret is their proof.
  configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
  return configuration;
}

// Changes with every newly made certificate.
QByteArray HostIdentity::Fingerprint() const {
  return certificate_.digest(QCryptographicHash::Sha256);
}

} // namespace kordanth
