// The host's key and certificate: made once and kept for its user alone,
// the same on the next game, replaced with one line when damaged, and a
// certificate whose fingerprint is the one the server shows.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QSslKey>
#include <algorithm>
#include <string>

#include "net/host_identity.h"
#include "raw_client.h"
#include "support/temp_dir.h"

namespace {

using namespace kordanth;
using kordanth::testing::ReadWholeFile;
using kordanth::testing::TempDir;
using kordanth::testing::WriteWholeFile;

mode_t PermissionsOf(const std::string &path) {
  struct stat status {};
  EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
  return status.st_mode & 07777;
}

// Qt's TLS backend, which reads the key and certificate, wants the
// application object every program of ours has.
class HostIdentityFiles : public ::testing::Test {
protected:
  void SetUp() override { kordanth::testing::EnsureCoreApplication(); }
};

TEST_F(HostIdentityFiles, IsKeptForItsUserAloneAndTheSameOnTheNextGame) {
  TempDir dir;
  const std::string folder = dir.File("data/kordanth");
  ::testing::internal::CaptureStderr();
  const auto first = HostIdentity::InFolder(folder);
  const auto again = HostIdentity::InFolder(folder);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  ASSERT_TRUE(first && again);
  EXPECT_EQ(PermissionsOf(folder), 0700U);
  EXPECT_EQ(PermissionsOf(HostIdentity::FileIn(folder)), 0600U);
  EXPECT_EQ(first->Fingerprint().size(), 32);
  EXPECT_EQ(again->Fingerprint(), first->Fingerprint());
  // The server offers what is kept: the certificate pinned and its own key.
  const QSslConfiguration server = again->ServerConfiguration();
  EXPECT_EQ(server.localCertificate(), first->Certificate());
  EXPECT_EQ(server.privateKey().algorithm(), QSsl::Ec);
  EXPECT_EQ(server.protocol(), QSsl::TlsV1_3OrLater);
  EXPECT_TRUE(first->Certificate().isSelfSigned());
  EXPECT_NE(HostIdentity::Make()->Fingerprint(), first->Fingerprint());
}

TEST_F(HostIdentityFiles, ADamagedFileIsReplacedWithOneLine) {
  TempDir dir;
  const std::string folder = dir.path().string();
  const std::string file = HostIdentity::FileIn(folder);
  const auto original = HostIdentity::InFolder(folder);
  ASSERT_TRUE(original);
  const std::string kept = ReadWholeFile(file);
  const std::size_t certificateStart = kept.find("-----BEGIN CERTIFICATE-----");
  ASSERT_NE(certificateStart, std::string::npos);
  const std::string otherKey = [] {
    TempDir otherDir;
    HostIdentity::InFolder(otherDir.path().string());
    const std::string other = ReadWholeFile(HostIdentity::FileIn(otherDir.path().string()));
    return other.substr(0, other.find("-----BEGIN CERTIFICATE-----"));
  }();
  const struct {
    const char *what;
    std::string content;
  } damages[] = {
      {"empty", ""},
      {"cut in the certificate", kept.substr(0, kept.size() - 100)},
      {"the key alone", kept.substr(0, certificateStart)},
      {"another key with the certificate", otherKey + kept.substr(certificateStart)},
      {"garbage", std::string(3000, '\x9c')},
      {"too large", kept + std::string(20000, '\n')},
  };
  for (const auto &damage : damages) {
    SCOPED_TRACE(damage.what);
    WriteWholeFile(file, damage.content);
    ::testing::internal::CaptureStderr();
    const auto replaced = HostIdentity::InFolder(folder);
    const std::string said = ::testing::internal::GetCapturedStderr();
    ASSERT_TRUE(replaced);
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find("a new one is made"), std::string::npos) << said;
    EXPECT_NE(replaced->Fingerprint(), original->Fingerprint());
    EXPECT_EQ(PermissionsOf(file), 0600U);
    EXPECT_EQ(HostIdentity::InFolder(folder)->Fingerprint(), replaced->Fingerprint());
  }
}

} // namespace
