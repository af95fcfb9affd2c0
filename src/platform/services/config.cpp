/*
 * Keeps the configuration as text by key and converts it only when it is read. Files and single
 * assignments both go through Add, which checks a few keys and lets a later value replace an
 * earlier one. The readers do not throw over a missing or unreadable value but give a default
 * instead.
 */
#include "platform/services/config.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <ctime>
#include <optional>
#include <stdexcept>

#include "platform/services/assignments.h"

namespace qm {
namespace {

constexpr std::string_view kHostVersion = "1.0";
constexpr std::array<std::string_view, 4> kPlatforms{"pc", "mac", "ios", "android"};
constexpr int kInventorySlots = 5;  // The bar is drawn for so many.
// A configuration is a few hundred bytes; a file far larger is none.
constexpr std::size_t kMaxConfigBytes = 64 << 10;

struct RechargeSeconds {
  double casual;
  double adv;
};
// Used when the configuration sets no time of its own for the mode.
constexpr RechargeSeconds kHintRecharge{.casual = 20, .adv = 60};
constexpr RechargeSeconds kSkipRecharge{.casual = 40, .adv = 120};

// The whole text must be one finite number: "12s", " 12" and an empty text are refused.
std::optional<double> ParseNumber(std::string_view text) {
  double number = 0;
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, number);
  if (result.ec != std::errc() || result.ptr != end || !std::isfinite(number)) return std::nullopt;
  return number;
}

// Both checks come before the store, so a refused assignment leaves `values` as it was. Keys
// without a rule here are stored unchecked.
void Add(ConfigValues& values, Assignment assignment) {
  const std::string& key = assignment.key;
  const std::string& value = assignment.value;
  if (key == "platform" && std::ranges::find(kPlatforms, value) == kPlatforms.end()) {
    throw std::runtime_error("platform must be pc, mac, ios or android");
  }
  // Text that is no number becomes 0 and so fails the same test.
  if ((key.starts_with("hint_recharge.") || key.starts_with("skip_recharge.")) &&
      ParseNumber(value).value_or(0) <= 0) {
    throw std::runtime_error(key + " must be a number of seconds above 0");
  }
  values[key] = std::move(assignment.value);
}

// `fallback` serves only modes other than these two. For "hint_recharge" in "adv", a configured 45
// gives 45, and no entry gives the standard 60.
double ReadRecharge(const Config& config, std::string_view kind, RechargeSeconds standard,
                    std::string_view mode, double fallback) {
  if (mode != "casual" && mode != "adv") return fallback;
  return config.ReadNumber(fmt::format("{}.{}", kind, mode),
                           mode == "casual" ? standard.casual : standard.adv);
}

}  // namespace

void AddConfigValue(ConfigValues& values, std::string_view assignment) {
  try {
    Add(values, ParseAssignment(assignment));
  } catch (const std::runtime_error& error) {
    // There is no file and line to point to, so the assignment itself leads the message.
    throw std::runtime_error(fmt::format("{}: {}", assignment, error.what()));
  }
}

void AddConfigFile(ConfigValues& values, const std::string& path) {
  const auto errors = ReadAssignments(path, kMaxConfigBytes,
                                      [&](Assignment assignment) { Add(values, std::move(assignment)); });
  // Only the first error is reported. The valid lines, even those after the bad one, are already
  // in `values` by now.
  if (!errors.empty()) throw std::runtime_error(errors.front());
}

std::string Config::ReadConfigValue(std::string_view key) const { return ReadText(key, ""); }

// A key that is present with an empty value gives the empty text, not the fallback.
std::string Config::ReadText(std::string_view key, std::string_view fallback) const {
  const auto found = values_.find(key);
  return found == values_.end() ? std::string(fallback) : found->second;
}

double Config::ReadNumber(std::string_view key, double fallback) const {
  // A missing key reads as empty text, which is no number, so it takes the fallback just as an
  // unreadable value does.
  return ParseNumber(ReadConfigValue(key)).value_or(fallback);
}

bool Config::ReadFlag(std::string_view key, bool fallback) const {
  const std::string value = ReadConfigValue(key);
  // Only a missing or empty value takes the fallback; other text, such as "yes" or "TRUE", is
  // false.
  return value.empty() ? fallback : value == "1" || value == "true";
}

double Config::ReadHintRecharge(std::string_view mode, double fallback) const {
  return ReadRecharge(*this, "hint_recharge", kHintRecharge, mode, fallback);
}

double Config::ReadSkipRecharge(std::string_view mode, double fallback) const {
  return ReadRecharge(*this, "skip_recharge", kSkipRecharge, mode, fallback);
}

// The same for every configuration, since no key is consulted.
int Config::ReadInventorySlots() const { return kInventorySlots; }

std::string Config::ReadGameVersion() const { return QUILLMARK_VERSION; }

std::string Config::HostVersion() const { return std::string(kHostVersion); }

std::string Config::PlatformName() const { return ReadText("platform", "pc"); }

std::string Config::LocalTimeText(const char* format) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  std::array<char, 128> text{};
  // strftime returns the length written, or 0 when the result does not fit, which gives an empty
  // text. The terminator takes one place, so 127 characters is the limit.
  return {text.data(), std::strftime(text.data(), text.size(), format, &local)};
}

}  // namespace qm
