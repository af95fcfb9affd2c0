// Editing a text entry's UTF-8 text, a whole character at a time.
#pragma once

#include <string>
#include <string_view>

namespace qm::detail {

// Leaves out control characters, and whatever would go past `maxlength` characters unless that is 0.
std::string WithTyped(std::string text, std::string_view typed, int maxlength);
std::string WithoutLastCharacter(std::string text);

}  // namespace qm::detail
