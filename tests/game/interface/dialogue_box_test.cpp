// The box in which characters speak.
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <regex>

#include "game/levels/room_fixture.h"

namespace qm {
namespace {

using testing::IsEmpty;

class DialogueBox : public RoomFixture {
 protected:
  DialogueBox() : RoomFixture({"rm_mastershouse"}) {}
};

// Three lines stand clear of "Click to continue" beneath them; a fourth reaches down beside it. Every phrase
// of every conversation (`str_<place>_<talk>_<n>`) fits.
TEST_F(DialogueBox, EveryPhraseFitsThreeLines) {
  constexpr Name kText = "txt_int_dialog_character";
  const std::regex phrase("str_[a-z0-9]+_[a-z]+[0-9]*_[0-9]+");
  scene().SetSceneProps(kText, {prop::text = "str_int_dialog_character_continue"});
  const double line = scene().DrawSize(kText).h;
  std::vector<std::string> too_long;
  int phrases = 0;
  for (const auto& entry : std::filesystem::directory_iterator("assets/strings")) {
    std::ifstream table(entry.path());
    for (std::string row; std::getline(table, row);) {
      const std::string id = row.substr(0, row.find_first_of(" ="));
      // A letter's lines are its own.
      if (!std::regex_match(id, phrase) || row.find("\\n") != std::string::npos) continue;
      ++phrases;
      scene().SetSceneProps(kText, {prop::text = id});
      if (scene().DrawSize(kText).h > 3.5 * line) too_long.push_back(id);
    }
  }
  EXPECT_GT(phrases, 60);
  EXPECT_THAT(too_long, IsEmpty());
}

}  // namespace
}  // namespace qm
