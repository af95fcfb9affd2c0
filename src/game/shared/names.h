// The game is held together by names of the form "<prefix>_<short name>": "rm_crater", "get_elf".
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace qm {

// The text after the first "_": "gzz_crater_plane" gives "crater_plane". Empty without a "_".
std::string GetObjectName(std::string_view object);
// The text before the first "_": "gzz_crater_plane" gives "gzz". Empty without a "_".
std::string GetObjectPrefix(std::string_view object);

constexpr bool Contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }

// A replay is named like its original, with this at the end.
inline constexpr std::string_view kReplaySuffix = "_scr";
std::string WithoutReplaySuffix(std::string_view name);

// A text or a whole number, as a piece of a name.
class NamePart {
 public:
  NamePart(std::string_view text) : text_(text) {}
  NamePart(const std::string& text) : text_(text) {}
  NamePart(const char* text) : text_(text) {}
  NamePart(int number) : number_(number), is_number_(true) {}

 private:
  friend std::string Join(std::initializer_list<NamePart> parts);
  std::string_view text_;
  int number_ = 0;
  bool is_number_ = false;
};

std::string Join(std::initializer_list<NamePart> parts);

// Cat("spr_", room, "_part_", 3)
template <class... Parts>
std::string Cat(const Parts&... parts) {
  return Join({NamePart(parts)...});
}

}  // namespace qm
