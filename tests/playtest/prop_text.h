// A node's properties by name and as text, for command lines and scripts.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/scene/props.h"

namespace qm {

// A flag reads 1 or 0, a handler "set" or "none". Nothing for an unknown key.
std::optional<std::string> PropText(const NodeProps& props, std::string_view key);

// These throw std::runtime_error when the key is unknown or the text does not suit.
Setting ParseSetting(std::string_view key, const std::string& text);
double ParseNumber(const std::string& text);

}  // namespace qm
