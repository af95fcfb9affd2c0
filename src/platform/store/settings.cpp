/*
 * Loads and saves the options as one JSON file; reading and writing share the key tables below.
 */
#include "platform/store/settings.h"

#include <nlohmann/json.hpp>

#include "platform/store/data_folder.h"

namespace qm {
namespace {

using Json = nlohmann::json;

constexpr const char* kFile = "settings.json";
// Matched with `Settings::gains` by position, so both must keep the same order.
constexpr std::array kGainKeys{"gain_sfx", "gain_env", "gain_soundtrack", "gain_voice"};
constexpr std::array kFlags{
    std::pair{"fullscreen", &Settings::fullscreen},
    std::pair{"wide_layout", &Settings::wide_layout},
    std::pair{"system_pointer", &Settings::system_pointer},
    std::pair{"low_effects", &Settings::low_effects},
};

// Both bounds are allowed: a gamma of 1.5 is taken, while 1.6 leaves the default of 1.
void ReadNumber(const Json& value, double low, double high, double& number) {
  if (value.is_number() && value >= low && value <= high) number = value;
}

}  // namespace

Settings ReadSettings(DataFolder& folder) {
  Settings settings;
  const StoredText stored = folder.Read(kFile);
  if (stored.outcome != StoredText::Outcome::kRead) return settings;

  // A text that was read is a well-formed object. This copy is not const, because looking up a
  // missing key then adds a null, which fails the type checks and leaves the default.
  Json json = Json::parse(stored.text);
  for (std::size_t i = 0; i < kGainKeys.size(); ++i) ReadNumber(json[kGainKeys[i]], 0, 1, settings.gains[i]);
  ReadNumber(json["gamma"], kMinGamma, kMaxGamma, settings.gamma);
  for (const auto& [key, flag] : kFlags) {
    if (json[key].is_boolean()) settings.*flag = json[key];
  }
  return settings;
}

bool WriteSettings(DataFolder& folder, const Settings& settings) {
  Json json;
  for (std::size_t i = 0; i < kGainKeys.size(); ++i) json[kGainKeys[i]] = settings.gains[i];
  json["gamma"] = settings.gamma;
  for (const auto& [key, flag] : kFlags) json[key] = settings.*flag;
  return folder.Write(kFile, json.dump(2) + "\n");
}

}  // namespace qm
