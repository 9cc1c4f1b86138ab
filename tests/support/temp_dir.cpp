/*
 * TempDir creates a unique folder with mkdtemp and removes it with all its contents when
 * destroyed. ReadWholeFile and WriteWholeFile read or write a whole file as binary.
 */
#include "support/temp_dir.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace kordanth::testing {

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "kordanth-XXXXXX").string();
  // mkdtemp fills in the XXXXXX inside pattern's own buffer, so pattern then holds the created
  // path.
  if (::mkdtemp(pattern.data()) == nullptr)
    throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempDir::~TempDir() {
  // The error_code overloads report failures there instead of throwing, so the destructor never
  // throws.
  std::error_code ignored;
  // Tests may have taken the write permission away; give it back so that
  // everything can go.
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ignored);
  std::filesystem::remove_all(path_, ignored);
}

std::string ReadWholeFile(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream content;
  // A file that cannot be opened gives an empty string.
  content << in.rdbuf();
  return content.str();
}

void WriteWholeFile(const std::string &path, const std::string &text) {
  std::ofstream out(path, std::ios::binary);
  // An existing file is truncated first.
  out << text;
}

} // namespace kordanth::testing
