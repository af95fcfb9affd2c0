/*
 * Makes a folder of its own under the system's temporary folder, for tests to write and read files
 * in.
 */
#include "support/temp_dir.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace qm {

namespace fs = std::filesystem;

TempDir::TempDir() : path_(fs::temp_directory_path() / "quillmark-XXXXXX") {
  // mkdtemp fills in the Xs within path_, which then names the real folder.
  if (!mkdtemp(path_.data())) throw std::runtime_error("Cannot create " + path_);
}

TempDir::~TempDir() {
  std::error_code error;
  // With an error code, remove_all reports a failure there instead of throwing from a destructor.
  fs::remove_all(path_, error);
}

void TempDir::Write(const std::string& name, const std::string& text) const {
  fs::create_directories(fs::path(*this / name).parent_path());
  std::ofstream(*this / name, std::ios::binary) << text;
}

std::string TempDir::Read(const std::string& name) const {
  std::ostringstream text;
  text << std::ifstream(*this / name, std::ios::binary).rdbuf();
  return text.str();
}

}  // namespace qm
