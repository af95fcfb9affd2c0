#include "playtest/game/tours.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>

#include "game/shared/saved_game.h"
#include "playtest/game/front_end.h"
#include "playtest/game/solvers.h"
#include "playtest/game/walker.h"

namespace qm {
namespace {

void EnterMainMenu(GamePlayer& player) {
  PassIntro(player);
  PressWhenReady(player, "dialog_addprofile_button_center");
  // The mystery room is the bonus chapter's prize, so the tours start as someone who has won both stories.
  for (const SetId story : {SetId::std, SetId::ext})
    player.level().saved.profile_data.Set(story).common.gamewin = true;
}

void Use(GamePlayer& player, std::initializer_list<Name> controls) {
  for (const Name control : controls) PressWhenReady(player, control);
  player.Settle();
}

std::string WinSelectedReplay(GamePlayer& player) {
  Use(player, {"obj_mysteryroom_button_play"});
  std::string place = player.CurrentRoom();
  const std::string event = "win_" + GetObjectName(place);
  const Solver solver = FindSolver(event.substr(0, event.rfind("_scr")));
  if (!solver) throw PlayFailure("There is no solver for " + place);
  solver(player);
  player.WaitUntil([&] { return player.CurrentRoom() == "rm_mysteryroom"; }, "the win of " + place);
  return place;
}

}  // namespace

std::string WalkReplays(const PlayerOptions& options) {
  GamePlayer player(options);
  EnterMainMenu(player);
  Use(player, {"menu_but_extra", "btn_extra_secretroom"});
  std::set<std::string> won;
  for (const auto& [list, count] : {std::pair{"mg", 13}, {"ho", 14}}) {
    for (int entry = 0; entry < count; ++entry) {
      Use(player, {Cat("obj_mysteryroom_button_", list), "obj_mysteryroom_button_arrow_up"});
      if (!player.CanPress("obj_mysteryroom_button_play")) continue;
      // A replay that has been won must be as good as new.
      for (int round = 0; round < 2; ++round) won.insert(WinSelectedReplay(player));
    }
  }
  if (!player.Record().Set(SetId::std).entries.empty())
    throw PlayFailure("A replay has touched the story's progress");
  const auto built = std::ranges::count_if(GameCatalog().places,
                                           [](const auto& place) { return place.first.ends_with("_scr"); });
  if (std::ssize(won) != built)
    throw PlayFailure(fmt::format("Only {} of {} replays were offered", won.size(), built));
  return fmt::format("levelscr: finished, {0} of {0} replays, {1:.0f} game seconds", built,
                     player.PlayedSeconds());
}

void WriteGallery(const PlayerOptions& options, const std::string& dir) {
  std::filesystem::create_directories(dir);
  const auto file = [&](Name view) { return Cat(dir, "/", view, ".png"); };

  // Each way starts from the main menu, and the picture is named after its last control.
  const std::initializer_list<std::initializer_list<Name>> ways{
      {"menu_but_play"},
      {"menu_but_gear"},
      {"menu_but_options"},
      {"menu_but_profile"},
      {"menu_but_credits"},
      {"menu_but_sequel"},
      {"menu_but_extra"},
      {"menu_but_extra", "btn_extra_secretroom"},
      {"menu_but_extra", "btn_extra_achievements"},
      {"menu_but_extra", "btn_extra_collectibles"},
      {"menu_but_extra", "btn_extra_collectibles_2"}};
  for (const auto& way : ways) {
    GamePlayer guest(options);
    EnterMainMenu(guest);
    guest.Shot(file("rm_menu"));
    for (const Name control : way) PressWhenReady(guest, control);
    guest.Wait(3);
    guest.Shot(file(*std::rbegin(way)));
  }

  GamePlayer player(options);
  Walker walker(player);
  std::set<std::string> seen;
  walker.on_view = [&](const std::string& view) {
    if (seen.insert(view).second) player.Shot(file(view));
  };
  // No step of the chapter lies in the iron capsule.
  walker.WalkUntil("get_ironcapsule");
  walker.Approach({.room = std::string(kInsideComplexItem),
                   .zz = "deploy_inv_ironcapsule",
                   .zz_gate = "inv_ironcapsule"});
  walker.WalkChapter();
}

}  // namespace qm
