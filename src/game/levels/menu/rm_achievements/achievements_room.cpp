// The medal case: a badge for each achievement earned, which tells its story under the pointer.
#include <algorithm>

#include "game/levels/menu/reward_room.h"
#include "game/rules/achievements.h"
#include "game/rules/audio.h"
#include "game/rules/game_modes.h"
#include "game/shared/interface/interface.h"

namespace qm {
namespace {

// Opening the room reads which achievements are earned and switches each badge or its counterpart
// on. Hovering a badge then runs InfoShow, which works in a fixed order: set the texts, measure
// them, size the frame, and place the popup by the badge. Leaving takes two steps, with the music
// fading in PreClose and the subroom getting its input back in Close.
constexpr std::string_view kMusic = "common/audio/aud_ho_mus";
constexpr Name kTitle = "txt_achievements_window_title";
constexpr Name kDescription = "txt_achievements_window";
constexpr GridLayout kGrid{.corner = {52, 52}, .mid = {8, 8}};

std::string Badge(int slot) { return Cat("spr_achievements_achiev_", slot); }

class AchievementsRoom : public RewardRoom {
 public:
  explicit AchievementsRoom(Level& level) : RewardRoom(level, "rm_achievements") {}

  void Init() override {
    RewardRoom::Init();
    for (int slot = 1; slot <= kAchievementCount; ++slot) {
      OnHover(
          Badge(slot), [this, slot] { InfoShow(slot); }, [this] { InfoHide(); });
    }
    // The first and last keys hold the same angle, so the loop starts again without a jump. The
    // light below does the same with alpha 1.
    scene.TweenProperty("spr_achievements_tape", Channel::ang,
                        {{0, kEaseBoth, -0.025}, {2.7, kEaseBoth, 0.025}, {5.4, kEaseBoth, -0.025}}, {},
                        {.loop = true});
    scene.TweenProperty("spr_achievements_light", Channel::alp,
                        {{0, kEaseBoth, 1},
                         {1.2, kEaseBoth, 0.2},
                         {2.4, kEaseBoth, 0.7},
                         {3.7, kEaseBoth, 1},
                         {6.2, kEaseBoth, 0.3},
                         {8.9, kEaseBoth, 1}},
                        {}, {.loop = true});
    game_modes().RestOnLowEffects(name(), {"obj_achievements_anims"});
  }

  void PreOpen() override {
    RewardRoom::PreOpen();
    for (int slot = 1; slot <= kAchievementCount; ++slot) {
      // Exactly one of the pair is live, so a slot shows either its badge or the "_add" node.
      const bool earned = achievements().IsEarned(GetNameAchiev(slot));
      SetLive(Badge(slot), earned);
      SetLive(Badge(slot) + "_add", !earned);
    }
    audio().PlayAudio(AudioChannel::mus, kMusic, true);
    interface().WidgetSetVisible(InterfaceWidget_Inventory, false, kWidgetFadeSeconds);
    interface().WidgetSetInput(InterfaceWidget_Inventory, false);
    audio().EnvPlay({"common/audio/aud_timsroom_env"}, 1);
  }

  void PreClose() override { audio().StopAudio(AudioChannel::mus, kMusic, 1); }

  void Close() override {
    RewardRoom::Close();
    // The notifier took it away if it led here from a close-up.
    scene.SetSceneProps("subroom", {prop::input = true});
  }

 private:
  void InfoShow(int slot) {
    const std::string_view achievement = GetNameAchiev(slot);
    scene.SetScenePropsBatch(
        {{kTitle, {prop::text = Cat("str_achievements_name_", achievement)}},
         {kDescription, {prop::text = Cat("str_achievements_description_", achievement)}}});
    // The sizes depend on the texts, so they are read only after the batch above has set them.
    const Size title = scene.DrawSize(kTitle);
    const Size description = scene.DrawSize(kDescription);
    // A title 30 high at y -40 and a description 90 high put the description at y 20, right under
    // the title. The frame then becomes 2 * (20 + 37) = 114 high, and it is never lower than 100.
    const double description_y = scene.Props(kTitle).pos_y + (title.h + description.h) / 2;
    scene.SetSceneProps(kDescription, {prop::pos_y = description_y});
    const Size size{std::max(title.w, description.w) + 50, std::max(2 * (description_y + 37), 100.0)};
    FrameGridSet(scene, "achievements_window", kGrid, size);

    // Above the badge, or below it where there is no room.
    const Point badge = scene.GetNodePosition(Badge(slot), InterfaceWidget_Top_Name);
    const double clearance = (scene.DrawSize(Badge(slot)).h + size.h) / 2;
    Point centre = KeepOnScreen({badge.x, badge.y - clearance}, size);
    // KeepOnScreen minds only the right and bottom edges, so the left and top are handled here. A
    // popup 300 wide centred at x 120 moves to 160, which leaves 10 free on the left.
    if (centre.x < size.w / 2) centre.x = size.w / 2 + 10;
    // With a badge 60 high at y 80 and a popup 114 high, the clearance is 87. The centre would be
    // at -7, less than 57, so the popup goes below the badge at 167.
    if (centre.y < size.h / 2) centre.y = badge.y + clearance;
    ShowPopup(centre);
  }
};

}  // namespace

std::unique_ptr<Place> MakeAchievementsRoom(Level& level) {
  return std::make_unique<AchievementsRoom>(level);
}

}  // namespace qm
