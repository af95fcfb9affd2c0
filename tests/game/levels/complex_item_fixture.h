// Plays a chapter's complex items by pointer in their views, in a bare room that stands in for the rooms that
// give them, and closes and continues the game between the steps.
#pragma once

#include <gmock/gmock.h>

#include <cmath>
#include <map>

#include "game/levels/bare_room.h"
#include "game/levels/room_fixture.h"
#include "game/rules/item_views.h"

namespace qm {

// What a room gives: its event, the item, and the event after which the item is gone from the bar.
struct Gift {
  std::string event;
  std::string item;
  std::string gone_after;
};

// An item's whole play in its view.
struct Recipe {
  std::string item;
  // The item itself first, then what the rooms give for it.
  std::vector<Gift> gifts;
  // "inv_<part>" is dropped on its place; any other node is pressed.
  std::vector<std::string> moves;
  std::vector<std::string> left_in_bar;
};

class ComplexItemFixture : public RoomFixture {
 protected:
  explicit ComplexItemFixture(LevelId chapter)
      : RoomFixture({"rm_standin"}, chapter, [](Catalog& catalog) { AddBareRoom(catalog, "standin"); }) {}

  std::string OpenView() { return level().interface().GetCurrentInv(); }
  std::string Counter(Name item) { return scene().Props(Cat("txt_", item, "_count")).text; }
  std::string Badge(Name item) { return scene().Props(Cat(item, "_plus")).res; }
  std::string Picture(Name item) { return scene().Props(item).res; }

  // As the room that gives it does: what is gathered bit by bit also counts on the item's counter.
  void Give(const Gift& gift) {
    level().common().SetEventDone(gift.event);
    Hand(gift.item);
    gifts_.push_back(gift);
  }
  void Give(const std::vector<Gift>& gifts) {
    for (const Gift& gift : gifts) Give(gift);
  }

  // Closes the game and continues it. The rooms' own handlers would give again what they gave and what is
  // not used up; the items' handlers, which are under test, rebuild the rest.
  void Continue() {
    Restart();
    Settle();
    for (const Gift& gift : gifts_) {
      if (!IsDone(gift.gone_after)) Hand(gift.item);
    }
  }

  void Open(Name item) {
    if (OpenView() != Cat("deploy_", item)) Do(item);
    ASSERT_EQ(OpenView(), Cat("deploy_", item));
  }
  void Close() { Do("spr_int_deploy_inv_close"); }

  // Two presses on a place of the open view that waits for its part: each says what is missing, and the
  // view stays as it was and open.
  void PressRefusedTwice(Name item, Name place, Name remark) {
    const std::string view = Cat("deploy_inv_", item);
    const auto look = Look(view);
    for (int press = 0; press < 2; ++press) {
      scene().SetSceneProps("txt_int_blackbartext", {prop::text = ""});
      Do(place);
      EXPECT_EQ(scene().Props("txt_int_blackbartext").text, remark);
      EXPECT_EQ(Look(view), look);
    }
    EXPECT_EQ(OpenView(), view);
  }

  // What the view shows, and what of it takes presses.
  std::map<std::string, std::string> Look(Name view) {
    std::map<std::string, std::string> look;
    Describe(view, look);
    return look;
  }

  // Gives what the recipe needs and plays it through; after each step the game is closed with the view open,
  // and the view, the bar and the item's picture must come back as they were.
  void PlayThrough(const Recipe& recipe) {
    const auto& [item, gifts, moves, left_in_bar] = recipe;
    const std::string inv = "inv_" + item;
    const std::string view = "deploy_" + inv;
    Give(gifts);
    // From the bar as a load builds it, with the plus marks that the rooms' parts light for what they gave.
    Continue();
    for (const std::string& move : moves) {
      SCOPED_TRACE(move);
      if (OpenView().empty()) Do(inv);
      ASSERT_EQ(OpenView(), view);
      move.starts_with("inv_") ? Drop(move, Cat("obj_", item, "_use_", GetObjectName(move))) : Do(move);
      if (OpenView().empty()) break;

      const auto look = Look(view);
      const auto bar = Inventory();
      const std::string picture = Picture(inv);
      Continue();
      EXPECT_EQ(Inventory(), bar);
      EXPECT_EQ(Picture(inv), picture);
      Do(inv);
      EXPECT_EQ(Look(view), look);
    }
    EXPECT_EQ(OpenView(), "");
    EXPECT_EQ(Inventory(), left_in_bar);

    // In the order of the story, which is not always the order in which they flew in.
    Continue();
    EXPECT_THAT(Inventory(), testing::UnorderedElementsAreArray(left_in_bar));
  }

 private:
  void Hand(Name item) {
    Bring(item);
    if (scene().Exists(Cat("txt_", item, "_count"))) level().item_views().CountInv(item);
  }

  void Describe(Name node, std::map<std::string, std::string>& look) {
    const NodeProps& props = scene().Props(node);
    // A hover glow is where the pointer happens to be.
    if (!node.starts_with("#") && !node.ends_with("_focus")) {
      look[std::string(node)] = Cat("alp ", std::lround(props.alp * 100), " input ", props.input, " active ",
                                    props.active, " visible ", props.visible, " x ", std::lround(props.pos_x),
                                    " y ", std::lround(props.pos_y), " ang ", std::lround(props.ang * 100),
                                    " scale ", std::lround(props.scale_x * 100), " res ", props.res);
    }
    for (const std::string& child : scene().GetNodeFamily(node).children) Describe(child, look);
  }

  std::vector<Gift> gifts_;
};

}  // namespace qm
