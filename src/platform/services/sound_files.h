// Finds the file behind a sound path: a recording at that path, else the rendered sound that
// assets/sounds/table.txt gives for it.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace qm {

class Assets;
class Diagnostics;

// The path with every run of slashes made one.
std::string NormalSoundPath(std::string_view path);

class SoundFiles {
 public:
  SoundFiles(const Assets& assets, std::string sounds_dir, Diagnostics& diagnostics);

  // Empty for a silent path. One that has neither a recording nor a row is also a content fault.
  // Each path is looked up once; sounds are played again and again.
  const std::string& Find(std::string_view path);

 private:
  struct Row {
    std::string pattern;
    std::string name;
  };

  std::string Look(const std::string& normal);

  const Assets& assets_;
  std::string sounds_dir_;
  Diagnostics& diagnostics_;
  std::vector<Row> table_;
  std::unordered_map<std::string, std::string> found_;
};

}  // namespace qm
