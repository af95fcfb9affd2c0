/*
 * Loads particle effects by their res and remembers the outcome. Find asks Load at the first
 * request only; Load looks up the element by folder and id, then Apply copies its attributes into
 * an Effect one at a time. Faults go to the diagnostics, and the caller gets null.
 */
#include "platform/assets/effects.h"

#include "platform/assets/values.h"
#include "platform/base/diagnostics.h"

namespace qm {
namespace {

constexpr double kMaxParticles = 2000;  // In a burst, or in a second.

// One number gives both ends, so "3" is the range from 3 to 3.
Effect::Range AsRange(const Value& value) {
  const std::vector<double> ends = value.Numbers({1, 2});
  return {ends.front(), ends.back()};
}

double AsParticleCount(const Value& value) {
  const double count = value.NonNegative();
  if (count > kMaxParticles) value.Fail("too many particles");
  return count;
}

// `id` is let through unused, since the lookup has already gone by it. Any other unknown name
// fails, which catches misspellings.
void Apply(const Value& value, std::string_view folder, Effect& effect) {
  const std::string_view name = value.name;
  // clang-format off
  if (name == "res") effect.res = ResolveRes(folder, value);
  else if (name == "burst") effect.burst = static_cast<int>(AsParticleCount(value));
  else if (name == "rate") effect.rate = AsParticleCount(value);
  else if (name == "duration") effect.duration = value.NonNegative();
  else if (name == "area") effect.area = value.AsSize();
  else if (name == "life") effect.life = AsRange(value);
  else if (name == "speed") effect.speed = AsRange(value);
  else if (name == "direction") effect.direction = AsRange(value);
  else if (name == "spin") effect.spin = AsRange(value);
  else if (name == "scale") effect.scale = AsRange(value);
  else if (name == "growth") effect.growth = value.NonNegative();
  else if (name == "gravity") effect.gravity = value.AsPoint();
  else if (name == "color") effect.color = value.AsColor();
  else if (name == "alp") effect.alp = value.NonNegative();
  else if (name == "additive") effect.additive = value.Flag();
  else if (name != "id") value.Fail("an effect has no such attribute");
  // clang-format on
}

}  // namespace

const Effect* Effects::Find(const std::string& res) {
  const auto [entry, is_new] = found_.try_emplace(res);
  // A failed load stays as an empty entry, so a bad res is reported once and not at each request.
  if (is_new) entry->second = Load(res);
  return entry->second ? &*entry->second : nullptr;
}

std::optional<Effect> Effects::Load(const std::string& res) {
  const std::optional<std::string> path = NormalAssetPath(res);
  // The last part of the path is the effect's id, and what precedes it the folder to search. A
  // path outside assets/ counts as missing.
  const IdIndex::Entry* entry = path ? index_.Find(FolderOf(*path), LeafOf(*path)) : nullptr;
  if (!entry) {
    diagnostics_.ContentFault("missing effect", res);
    return {};
  }
  try {
    Effect effect;
    for (const pugi::xml_attribute attribute : entry->place.node.attributes()) {
      Apply({entry->place, attribute.name(), attribute.value()}, entry->Folder(), effect);
    }
    // Checked after all attributes are in, so that it covers a default life too. Both ends count:
    // "0 2" fails.
    if (effect.life.low <= 0 || effect.life.high <= 0) entry->place.Fail("a particle's life must be over 0");
    return effect;
  } catch (const ContentError& error) {
    // One bad attribute drops the whole effect, including what had been applied before it.
    diagnostics_.ContentFault("bad effect", error.what());
    return {};
  }
}

}  // namespace qm
