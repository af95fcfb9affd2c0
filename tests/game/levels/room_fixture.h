// Starts a game in one room of a chapter, with the tips switched off, to be played by pointer.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

#include "game/levels/common/story_chapter.h"
#include "game/levels/level1/quest.h"
#include "game/levels/level2/quest.h"
#include "game/levels/level3/quest.h"
#include "game/levels/levelext/quest.h"
#include "game/levels/levels.h"
#include "game/levels/quiet_menu.h"
#include "game/levels/reading_pace.h"
#include "game/shared/common.h"
#include "game/shared/interface/interface.h"
#include "game/shared/saved_game.h"
#include "game/shared/subroom.h"
#include "platform/assets/assets.h"
#include "platform/host.h"
#include "playtest/game/game_player.h"

namespace qm {

class RoomFixture : public testing::Test, public GamePlayer {
 protected:
  // Only these places are loaded, and the game begins in the last; unless `settled` is false, whatever its
  // first entry plays has ended. `stand_ins` may add to the catalog what the places need of others that the
  // chapter does not have yet.
  explicit RoomFixture(const std::vector<std::string>& places, LevelId chapter = LevelId::level1,
                       const std::function<void(Catalog&)>& stand_ins = {}, bool settled = true)
      : GamePlayer({}, StraightInto(places, chapter, stand_ins)) {
    if (settled) Settle();
  }

  // The bar holds more than it shows: it is scrolled to the item first, as a player would.
  void Drop(Name item, Name place) {
    ReachItem(item);
    Drag(item, place);
    Settle();
  }
  void ReachItem(Name item) {
    if (CanPress(item)) return;
    Hover(Point{512, 750});
    Wait(0.6);
    for (const Name arrow : {"obj_int_inventory_btn_right", "obj_int_inventory_btn_left"}) {
      while (!CanPress(item) && CanPress(arrow)) {
        Press(arrow);
        Wait(0.6);
      }
    }
  }
  // An item that another room gives.
  void Bring(Name item) {
    level().interface().InventoryItemAdd(item);
    Settle();
  }
  void Reopen(Name gate) {
    Restart();
    Settle();
    Do(gate);
  }
  // Out of the open close-up by its way out.
  void Leave() { Do(level().subroom().WayOut(level().subroom().GetCurrentSubRoom())); }
  // Out of the open close-up by a press beside its frame.
  void CloseUp() { Do("subroom_input"); }
  // Where the mini task panel of a small search stands.
  Point MiniPanelPlace() {
    const NodeProps& slide = scene().Props("obj_int_taskminipanel_slide");
    return {slide.pos_x, slide.pos_y};
  }
  // The key tasks that the room announces, read and put away.
  void CloseTaskDialogs() {
    while (CanPress("obj_int_dialog_task")) Do("obj_int_dialog_task");
  }
  // An item that another room gives, used here.
  void Use(Name item, Name place) {
    Bring(item);
    Drop(item, place);
  }
  // What another place marks.
  void MarkElsewhere(Name event) {
    level().common().SetEventDone(event);
    level().common().CallEventHandler(event);
    Settle();
  }
  bool IsDone(Name event) { return level().common().IsEventDone(event); }
  // The remark on the black bar.
  std::string Remark() { return scene().Props("txt_int_blackbartext").text; }
  // The key task that the HUD shows.
  std::string Task() { return Record().task_current.value_or("none"); }
  // The counter beside a gathered item in the bar.
  std::string Count(Name item) { return scene().Props(Cat("txt_", item, "_count")).text; }
  // Live: taking presses and active.
  bool IsOn(Name node) { return scene().Props(node).input && scene().Props(node).active; }
  double Alpha(Name node) { return scene().Props(node).alp; }
  // The paths of the loops playing.
  std::vector<std::string> Loops() {
    std::vector<std::string> paths;
    for (const SoundRequest& loop : host().sound.Loops()) paths.push_back(loop.path);
    return paths;
  }
  // Whether the hint, pressed once it has charged, glows on `target`. The glow has ended on return.
  bool HintPointsAt(Name target) {
    while (level().interface().ButtonHintGetTime() > 0) Wait(1);
    Press("obj_int_button_hint_impl");
    const bool glows = scene().Exists(Cat("obj_hint_", target));
    Settle();
    return glows;
  }
  // A line of a film and how long it stood on screen, in seconds.
  struct FilmLine {
    std::string text;
    double seconds = 0;
  };
  // Each line that the film begun by `start` puts up, in turn, as it plays to its end: a line stands while
  // the subtitle shows it at half its strength or more.
  std::vector<FilmLine> WatchFilm(const std::function<void()>& start) {
    constexpr double kStep = 0.05;
    std::vector<FilmLine> lines;
    std::string standing;
    double since = 0;
    const auto look = [&] {
      const double now = PlayedSeconds();
      const std::string text = scene().Props("obj_int_dialog_video_subtitle").alp >= 0.5
                                   ? scene().Props("txt_int_dialog_video_subtitle").text
                                   : std::string();
      if (text == standing) return;
      if (!standing.empty()) lines.push_back({host().assets.LookupString(standing), now - since});
      standing = text;
      since = now;
    };
    start();
    WaitUntil([&] { return CanPress("obj_int_dialog_video_skip"); }, "the film");
    const double until = PlayedSeconds() + kPatienceSeconds;
    while ((CanPress("obj_int_dialog_video_skip") || !standing.empty()) && PlayedSeconds() < until) {
      Wait(kStep);
      look();
    }
    return lines;
  }
  // Each line stays up long enough to be read.
  static void ExpectReadable(const std::vector<FilmLine>& lines) {
    EXPECT_FALSE(lines.empty());
    for (const FilmLine& line : lines) EXPECT_GE(line.seconds, SecondsToRead(line.text)) << line.text;
  }
  bool IsOpen(Name close_up) {
    return level().subroom().IsInSubRoom() && level().subroom().GetCurrentSubRoom() == close_up;
  }
  bool Shown(Name node) { return scene().Exists(node) && scene().Props(node).alp > 0; }
  // Whether something under `node` is drawn: it and each of its ancestors shown and not transparent, and it
  // or one of its descendants not transparent all the way down.
  bool Drawn(Name node) {
    if (!scene().Exists(node) || !scene().IsShown(node)) return false;
    for (std::string up = scene().GetNodeFamily(node).parent; !up.empty();
         up = scene().GetNodeFamily(up).parent)
      if (scene().Props(up).alp <= 0) return false;
    return DrawnBelow(node);
  }
  bool DrawnBelow(Name node) {
    if (scene().Props(node).alp <= 0) return false;
    const std::vector<std::string> children = scene().GetNodeFamily(node).children;
    return children.empty() ||
           std::ranges::any_of(children, [this](const std::string& child) { return DrawnBelow(child); });
  }

 private:
  static std::vector<QuestRow> QuestOf(LevelId chapter) {
    switch (chapter) {
      case LevelId::level2:
        return Level2Quest();
      case LevelId::level3:
        return Level3Quest();
      case LevelId::levelext:
        return LevelExtQuest();
      default:
        return Level1Quest();
    }
  }

  static Catalog StraightInto(const std::vector<std::string>& places, LevelId chapter,
                              const std::function<void(Catalog&)>& stand_ins) {
    Catalog catalog = GameCatalog();
    if (stand_ins) stand_ins(catalog);
    catalog.levels[LevelId::menu] = [chapter](Level& level, const LevelRequest&) {
      AdoptPlayer(level, GameMode::casual, Tips::kSkipped);
      level.common().LevelSwitch(chapter);
    };
    catalog.levels[chapter] = [places, chapter](Level& level, const LevelRequest&) {
      StartStoryChapter(level, {.room_names = places, .progress_names_room = QuestOf(chapter)},
                        places.back());
    };
    return catalog;
  }
};

}  // namespace qm
