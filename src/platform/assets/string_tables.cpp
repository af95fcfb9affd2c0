/*
 * Reads tables of "id = text" lines and composes the text that a node shows. Load gathers a
 * folder's files into one table and lays it over the strings already there. Compose looks up the
 * node's text as an id and lets Styled fill in parameters and colours; a text that is no known id
 * is shown literally. Faults in the tables go to the diagnostics, and loading carries on.
 */
#include "platform/assets/string_tables.h"

#include <fmt/core.h>
#include <glib.h>

#include <array>

#include "platform/assets/asset_files.h"
#include "platform/base/diagnostics.h"
#include "platform/scene/props.h"

namespace qm {
namespace {

constexpr std::size_t npos = std::string_view::npos;
constexpr std::string_view kByteOrderMark = "\xef\xbb\xbf";
constexpr std::string_view kColorOpen = "[color=";
constexpr std::string_view kColorClose = "[/color]";

// Lower-case letters, an underscore, then lower-case letters, digits and underscores.
bool LooksLikeId(std::string_view text) {
  // So menu_play2 passes, while Play, menu_ and a1_b do not.
  const std::size_t underscore = text.find_first_not_of("abcdefghijklmnopqrstuvwxyz");
  return underscore != npos && underscore > 0 && text[underscore] == '_' && underscore + 1 < text.size() &&
         text.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_") == npos;
}

std::string WithLineBreaks(std::string_view written) {
  std::string text(written);
  // The two characters backslash and n become one line break.
  for (std::size_t at = 0; (at = text.find("\\n", at)) != npos;) text.replace(at, 2, "\n");
  return text;
}

// Drops the bytes that are not UTF-8, such as the start of a character that a typewriter has cut.
void AppendValid(std::string& out, std::string_view text) {
  // Each round appends the valid start, then skips the one byte that stopped the check and tries
  // again from the next.
  while (!text.empty()) {
    const char* valid_end = nullptr;
    const bool all_valid = g_utf8_validate_len(text.data(), text.size(), &valid_end);
    out.append(text.data(), valid_end);
    if (all_valid) return;
    text.remove_prefix(valid_end - text.data() + 1);
  }
}

void AppendWithParameters(std::string& out, std::string_view pattern, const NodeProps& node) {
  const std::array parameters{&node.param0, &node.param1, &node.param2, &node.param3, &node.param4};
  for (std::size_t brace; (brace = pattern.find('{')) != npos;) {
    out.append(pattern.substr(0, brace));
    pattern.remove_prefix(brace);
    // With "Ann" as param0, "Hi {0}, {7}" becomes "Hi Ann, {7}": a brace that opens no parameter
    // is kept as text. Inserted values are not searched for braces again.
    const bool is_parameter =
        pattern.size() >= 3 && pattern[1] >= '0' && pattern[1] <= '4' && pattern[2] == '}';
    AppendValid(out, is_parameter ? std::string_view(*parameters[pattern[1] - '0']) : "{");
    pattern.remove_prefix(is_parameter ? 3 : 1);
  }
  // Only parameters go through AppendValid, as ReadFile has already checked the pattern.
  out.append(pattern);
}

// Tags are found before the parameters are put in, so a parameter can never open or close one.
StyledText Styled(std::string_view pattern, const NodeProps& node) {
  StyledText styled;
  // A stack of indices into `colored`, so that nested tags close innermost first. Pointers would
  // break when the vector grows.
  std::vector<std::size_t> open;
  for (std::size_t bracket; (bracket = pattern.find('[')) != npos;) {
    AppendWithParameters(styled.text, pattern.substr(0, bracket), node);
    pattern.remove_prefix(bracket);
    const std::size_t tag_end = pattern.find(']');
    if (pattern.starts_with(kColorOpen) && tag_end != npos) {
      // The colour itself may come from a parameter, as in [color={0}].
      std::string components;
      AppendWithParameters(components, pattern.substr(kColorOpen.size(), tag_end - kColorOpen.size()), node);
      std::vector<double> rgb = ParseNumbers(components).value_or(std::vector<double>());
      // A malformed colour falls back to the node's own, and the tag still opens, so that its
      // closing tag finds a partner.
      if (rgb.size() != 3) rgb = {node.fontcolor_r, node.fontcolor_g, node.fontcolor_b};
      open.push_back(styled.colored.size());
      // Ranges are byte offsets in the finished text: "a[color={0}]bc[/color]d" gives "abcd" with
      // the range 1 to 3. The end is filled in later.
      styled.colored.push_back({styled.text.size(), 0, {rgb[0], rgb[1], rgb[2]}});
      pattern.remove_prefix(tag_end + 1);
    } else if (pattern.starts_with(kColorClose) && !open.empty()) {
      styled.colored[open.back()].end = styled.text.size();
      open.pop_back();
      pattern.remove_prefix(kColorClose.size());
    } else {
      // Any other bracket, including a closing tag with nothing open, stays as text.
      styled.text += '[';
      pattern.remove_prefix(1);
    }
  }
  AppendWithParameters(styled.text, pattern, node);
  // A colour that is not closed runs to the end of the text.
  for (const std::size_t unclosed : open) styled.colored[unclosed].end = styled.text.size();
  return styled;
}

}  // namespace

void StringTables::Load(std::string_view folder) {
  // Marked before reading, so a folder is tried once, even if its files turn out bad.
  if (!loaded_.emplace(folder).second) return;
  const std::vector<std::string> paths = files_.List(folder, ".txt", AssetFiles::Depth::kWithSubfolders);
  if (paths.empty()) diagnostics_.ContentFault("missing string table", folder);
  Table table;
  for (const std::string& path : paths) {
    // A bad line ends its file, but the entries before it are kept and the other files are still
    // read.
    try {
      ReadFile(path, table);
    } catch (const ContentError& error) {
      diagnostics_.ContentFault("bad string table", error.what());
    }
  }
  // Moves over only the ids that the new table lacks, so the folder loaded last wins.
  table.merge(strings_);
  strings_ = std::move(table);
  ++version_;
}

void StringTables::ReadFile(const std::string& path, Table& table) const {
  const std::string text = files_.Read(path);
  std::string_view rest = text;
  if (rest.starts_with(kByteOrderMark)) rest.remove_prefix(kByteOrderMark.size());
  // Blank lines and comments are counted too, so that messages give the true line number.
  for (int number = 1; !rest.empty(); ++number) {
    const std::size_t line_end = rest.find('\n');
    const std::string_view line = Trimmed(rest.substr(0, line_end));
    rest.remove_prefix(line_end == npos ? rest.size() : line_end + 1);
    if (line.empty() || line.starts_with('#')) continue;

    // Only the first sign splits: "a_b = 1 = 2" has the text "1 = 2".
    const std::size_t equals = line.find('=');
    if (equals == npos || equals == 0 || !g_utf8_validate_len(line.data(), line.size(), nullptr)) {
      throw ContentError(fmt::format("{}:{}: expected \"id = text\" in UTF-8", path, number));
    }
    const std::string_view id = Trimmed(line.substr(0, equals));
    // The first text of an id stays, also across the files of one folder.
    if (!table.emplace(id, WithLineBreaks(Trimmed(line.substr(equals + 1)))).second) {
      diagnostics_.ContentFault("duplicate string id", fmt::format("{}:{}: {}", path, number, id));
    }
  }
}

// The pointer is into `strings_`, and a later Load may destroy the entry.
const std::string* StringTables::Find(std::string_view id) const {
  const auto entry = strings_.find(id);
  return entry == strings_.end() ? nullptr : &entry->second;
}

// Other texts pass without a fault, since a node may hold literal words.
void StringTables::Check(std::string_view text) const {
  if (LooksLikeId(text) && !Find(text)) diagnostics_.ContentFault("missing string", text);
}

StyledText StringTables::Compose(const NodeProps& node) const {
  // With `disprawtext` set the lookup is skipped, so even a known id is shown as it is written.
  if (const std::string* pattern = node.disprawtext ? nullptr : Find(node.text))
    return Styled(*pattern, node);
  StyledText literal;
  AppendValid(literal.text, node.text);
  return literal;
}

}  // namespace qm
