// A fresh folder that is removed again with everything in it.
#pragma once

#include <string>

namespace qm {

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& path() const { return path_; }
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }

  // Creates the folders on the way.
  void Write(const std::string& name, const std::string& text) const;
  // Empty for a missing file.
  std::string Read(const std::string& name) const;

 private:
  std::string path_;
};

}  // namespace qm
