/*
 * Edits UTF-8 byte by byte, finding characters by their first bytes: a continuation byte looks
 * like 10xxxxxx, and other bytes begin a character.
 */
#include "platform/base/utf8.h"

#include <glib.h>

#include <algorithm>

namespace qm {
namespace {

bool StartsCharacter(unsigned char byte) { return (byte & 0xc0) != 0x80; }
bool IsControl(unsigned char byte) { return byte < 0x20 || byte == 0x7f; }

}  // namespace

std::string WithTyped(std::string text, std::string_view typed, int maxlength) {
  auto length = std::ranges::count_if(text, StartsCharacter);
  for (const char byte : typed) {
    if (IsControl(byte)) continue;
    // Breaks before the first byte of a character too many, so none is cut in half.
    if (StartsCharacter(byte) && maxlength > 0 && ++length > maxlength) break;
    text += byte;
  }
  return text;
}

std::string WithoutLastCharacter(std::string text) {
  while (!text.empty() && !StartsCharacter(text.back())) text.pop_back();
  if (!text.empty()) text.pop_back();
  return text;
}

std::string FoldCase(const std::string& text) {
  // g_utf8_casefold needs valid UTF-8, so other text comes back unfolded.
  if (!g_utf8_validate(text.c_str(), -1, nullptr)) return text;
  gchar* folded = g_utf8_casefold(text.c_str(), -1);
  std::string result(folded);
  g_free(folded);
  return result;
}

}  // namespace qm
