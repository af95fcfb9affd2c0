// Turns a node's attributes into settings: the properties by their own names, and the plain shorthands.
#pragma once

#include <optional>
#include <vector>

#include "platform/assets/values.h"
#include "platform/scene/props.h"

namespace qm {

// The property, when the attribute's name is that of a handler.
std::optional<PropId> HandlerProperty(std::string_view name);

// For any attribute that needs no knowledge of other attributes or of files. Throws ContentError.
void AppendSettings(const Value& attribute, std::vector<Setting>& out);

}  // namespace qm
