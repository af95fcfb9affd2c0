// Configuration values and versions. docs/configuration.md lists the keys.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace qm {

using ConfigValues = std::map<std::string, std::string, std::less<>>;

// Adds one "key = value". Throws std::runtime_error when it is malformed or the value does not suit the key.
void AddConfigValue(ConfigValues& values, std::string_view assignment);
// Adds a file of such lines, where "#" starts a comment line. The error names the file and the line.
void AddConfigFile(ConfigValues& values, const std::string& path);

class Config {
 public:
  explicit Config(ConfigValues values) : values_(std::move(values)) {}

  // Empty when the key is absent.
  std::string ReadConfigValue(std::string_view key) const;
  std::string ReadText(std::string_view key, std::string_view fallback) const;
  double ReadNumber(std::string_view key, double fallback) const;
  bool ReadFlag(std::string_view key, bool fallback = false) const;

  // Seconds, for the game mode "casual" or "adv". Any other mode, or none, gives the fallback.
  double ReadHintRecharge(std::string_view mode, double fallback) const;
  double ReadSkipRecharge(std::string_view mode, double fallback) const;
  int ReadInventorySlots() const;

  std::string ReadGameVersion() const;
  std::string HostVersion() const;
  // "pc", "mac", "ios" or "android".
  std::string PlatformName() const;
  // The wall clock, in the manner of strftime. Only for logs and file names: the game never depends on it.
  static std::string LocalTimeText(const char* format = "%Y-%m-%d %H:%M:%S");

 private:
  ConfigValues values_;
};

}  // namespace qm
