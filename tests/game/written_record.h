// The record as the game writes it, for tests of the shape that a field takes on disk.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "game/shared/profile_data.h"

namespace qm {

// The progress entry of `event` in the current set.
inline nlohmann::json WrittenEntry(const ProfileData& record, std::string_view event) {
  return nlohmann::json::parse(ToJson(record))
      .at("progress")
      .at(std::string(ToString(record.currentprogress)))
      .at(std::string(event));
}

}  // namespace qm
