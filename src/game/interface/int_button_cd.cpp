/*
 * Lends one pair of buttons to whichever puzzle shows it and keeps that puzzle's choice in the
 * profile. event_name_ is both the key of the choice and the sign that the toggle is shown, so
 * Show must come before Choose has an effect.
 */
#include "game/interface/int_button_cd.h"

#include "game/shared/common.h"
#include "game/shared/level.h"
#include "game/shared/place.h"

namespace qm {
namespace {

constexpr Name kBody = "obj_int_button_cd";
constexpr Name kTypes[] = {"casual", "hard"};

}  // namespace

void IntButtonCd::Init() {
  for (const Name type : kTypes) {
    const auto hover = [this, type](Cursor cursor, double glow) {
      return [=, this] {
        SetCursor(cursor);
        FadeTo(Cat("spr_int_button_cd_button_", type, "_focus"), glow, MOUSE_OVER_ANIM_TIME, {}, kEaseBoth);
      };
    };
    const std::string button = Cat("obj_int_button_cd_button_", type);
    OnHover(button, hover(CURSOR_HAND, 1), hover(CURSOR_DEFAULT, 0));
    OnPress(button, [this, type] { Choose(type); });
  }
}

void IntButtonCd::Show(Name event_name, Name attach_obj, std::string_view custom_dif) {
  event_name_ = event_name;
  const Name by_mode = profile_data.gamemode == GameMode::casual ? "casual" : "hard";
  // An existing choice wins: a saved "hard" stays even if custom_dif is "casual". Otherwise the
  // default is stored at once.
  const auto choice =
      profile_data.CurrentSet().difficult.try_emplace(event_name_, custom_dif.empty() ? by_mode : custom_dif);
  scene.SetNodeParent(kBody, attach_obj);
  SetLive(kBody, true);
  Mark(choice.first->second);
}

void IntButtonCd::Hide() {
  SetLive(kBody, false);
  // Takes the body back from the puzzle's node, ready for the next Show.
  scene.SetNodeParent(kBody, root());
  event_name_.clear();
}

void IntButtonCd::Choose(std::string_view type) {
  if (event_name_.empty()) return;
  std::string& saved = profile_data.CurrentSet().difficult[event_name_];
  if (saved == type) return;
  PlaySfx("common/audio/aud_click_menu");
  Mark(type);
  // Stored before ChangeDifficult, so the place can read the new choice from the profile.
  saved = type;
  if (Place* place = level.FindPlace(common().GetCurrentRoom())) place->ChangeDifficult(event_name_);
}

// A value other than the two types would light neither mark.
void IntButtonCd::Mark(std::string_view chosen) {
  for (const Name type : kTypes)
    scene.SetSceneProps(Cat("spr_int_button_cd_", type, "_act"), {prop::alp = type == chosen ? 1 : 0});
}

}  // namespace qm
