/*
 * Turns lines of text into calls on a Player and writes what they print to a stream. The
 * constructor fills a table of forms, each with a usage, a name, a number of arguments and a
 * function; Add derives the name and the number from the usage. Run splits each line into words,
 * and RunLine calls the first form in the table that fits. Failures travel as exceptions up to
 * Run, which adds the line and its number.
 */
#include "playtest/script.h"

#include <fmt/format.h>

#include <algorithm>
#include <iomanip>
#include <sstream>

#include "playtest/player.h"
#include "playtest/prop_text.h"

namespace qm {
namespace {

using Words = Script::Words;

Words Split(const std::string& line) {
  std::istringstream stream(line);
  Words words;
  for (std::string word; stream >> std::quoted(word);) words.push_back(word);
  return words;
}

Point PointOf(const std::string& x, const std::string& y) { return {ParseNumber(x), ParseNumber(y)}; }

int KeyOf(const std::string& code) { return static_cast<int>(ParseNumber(code)); }

// A missing node, or a key that PropText has no text for, gives kAbsent instead of a failure, so a
// script can print that something is gone. Parent, children and drawn size are asked of the scene,
// since they are not read from the props.
std::string NodeText(const Scene& scene, const std::string& node, const std::string& key) {
  const NodeProps* props = scene.GetSceneProps(node);
  if (!props) return Script::kAbsent;
  if (key == "name") return node;
  if (key == "parent") return scene.GetNodeFamily(node).parent;
  if (key == "children") return fmt::to_string(fmt::join(scene.GetNodeFamily(node).children, " "));
  if (key == "draw_width") return fmt::format("{:g}", scene.DrawSize(node).w);
  if (key == "draw_height") return fmt::format("{:g}", scene.DrawSize(node).h);
  return PropText(*props, key).value_or(Script::kAbsent);
}

}  // namespace

Script::Script(Player& player, std::ostream& out) : player_(player), out_(out) {
  AddInputCommands();
  AddPrintCommands();
}

void Script::AddInputCommands() {
  // The functions index their words unchecked, because RunLine calls them only with the number of
  // arguments in the usage.
  Add("press NODE", [this](const Words& word) { player_.Press(word[0]); });
  Add("press X Y", [this](const Words& word) { player_.Press(PointOf(word[0], word[1])); });
  Add("hover NODE", [this](const Words& word) { player_.Hover(word[0]); });
  Add("hover X Y", [this](const Words& word) { player_.Hover(PointOf(word[0], word[1])); });
  Add("drag NODE NODE", [this](const Words& word) { player_.Drag(word[0], word[1]); });
  Add("drag NODE X Y", [this](const Words& word) { player_.Drag(word[0], PointOf(word[1], word[2])); });
  Add("key CODE", [this](const Words& word) { player_.Key(KeyOf(word[0])); });
  Add("key alt CODE", [this](const Words& word) { player_.Key(KeyOf(word[0]), /*alt=*/true); });
  Add("type TEXT", [this](const Words& word) { player_.Type(word[0]); });
  Add("wait SECONDS", [this](const Words& word) { player_.Wait(ParseNumber(word[0])); });
  Add("settle", [this](const Words&) { player_.Settle(); });
  Add("restart", [this](const Words&) { player_.Restart(); });
}

void Script::AddPrintCommands() {
  Add("shot FILE", [this](const Words& word) { player_.Shot(word[0]); });
  Add("print NODE KEY", [this](const Words& word) {
    if (word[1] != "point") return Print(NodeText(player_.scene(), word[0], word[1]));
    const Point point = player_.PointOn(word[0]);
    Print(fmt::format("{:.0f} {:.0f}", point.x, point.y));
  });
  Add("print sounds", [this](const Words&) {
    Words paths;
    for (const SoundRequest& sound : player_.host().sound.TakeStarted()) paths.push_back(sound.path);
    Print(fmt::to_string(fmt::join(paths, " ")));
  });
}

void Script::Add(const std::string& usage, Command command) {
  Words name = Split(usage);
  // Words with a capital first letter are arguments: "drag NODE X Y" leaves the name "drag" and
  // the count 3. At least one word must remain, since RunLine reads the first word of the name.
  const std::size_t arguments =
      std::erase_if(name, [](const std::string& word) { return std::isupper(word[0]); });
  // Longer names come first, so that "print record POINTER" wins over "print NODE KEY".
  const auto place =
      std::ranges::find_if(forms_, [&](const Form& form) { return form.name.size() < name.size(); });
  // Names of equal length stay in the order they were added, so of two such forms that fit the
  // same line the earlier wins.
  forms_.insert(place, {usage, std::move(name), arguments, std::move(command)});
}

void Script::Print(const std::string& line) { out_ << line << '\n' << std::flush; }

void Script::Run(std::istream& text) {
  std::string line;
  // Blank lines and comments count too, so the number is that of the line in the text.
  for (int number = 1; std::getline(text, line); ++number) {
    const Words words = Split(line);
    if (words.empty() || words.front().starts_with('#')) continue;
    try {
      RunLine(words);
    } catch (const std::exception& error) {
      throw std::runtime_error(fmt::format("line {}: {}: {}", number, line, error.what()));
    }
  }
}

void Script::RunLine(const Words& words) const {
  Words usages;
  for (const Form& form : forms_) {
    if (words.size() == form.name.size() + form.arguments &&
        std::equal(form.name.begin(), form.name.end(), words.begin())) {
      return form.command(Words(words.begin() + std::ssize(form.name), words.end()));
    }
    // Kept for the message: "drag spr_ball" fits neither form of drag and fails with "expected
    // drag NODE NODE or drag NODE X Y".
    if (form.name.front() == words.front()) usages.push_back(form.usage);
  }
  if (usages.empty()) throw std::runtime_error("there is no such command");
  throw std::runtime_error(fmt::format("expected {}", fmt::join(usages, " or ")));
}

}  // namespace qm
