// Editing and comparing what a player types, by whole UTF-8 characters.
#pragma once

#include <string>
#include <string_view>

namespace qm {

// Leaves out control characters, and whatever would go past `maxlength` characters unless that is 0.
std::string WithTyped(std::string text, std::string_view typed, int maxlength);
std::string WithoutLastCharacter(std::string text);
// The same for texts that differ only in case.
std::string FoldCase(const std::string& text);

}  // namespace qm
