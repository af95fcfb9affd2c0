/*
 * Cuts names at their first underscore, strips the replay ending and joins the pieces that Cat
 * collects.
 */
#include "game/shared/names.h"

namespace qm {

std::string GetObjectName(std::string_view object) {
  const std::size_t cut = object.find('_');
  return cut == object.npos ? "" : std::string(object.substr(cut + 1));
}

std::string GetObjectPrefix(std::string_view object) {
  const std::size_t cut = object.find('_');
  return cut == object.npos ? "" : std::string(object.substr(0, cut));
}

std::string WithoutReplaySuffix(std::string_view name) {
  // Removes one ending at most: "ho_a_scr" gives "ho_a".
  if (name.ends_with(kReplaySuffix)) name.remove_suffix(kReplaySuffix.size());
  return std::string(name);
}

// Text parts are views, so their strings must last until this returns.
std::string Join(std::initializer_list<NamePart> parts) {
  std::string name;
  for (const NamePart& part : parts) {
    if (part.is_number_) {
      name += std::to_string(part.number_);
    } else {
      name += part.text_;
    }
  }
  return name;
}

}  // namespace qm
