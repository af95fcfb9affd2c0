/*
 * Turns a room's description into handlers and runs its step lists as the player comes and goes.
 * Init has Describe add close-ups, rows and decoys, and wires them afterwards, so whatever
 * Describe still adds to a row counts. Spots and rows are handed out by reference to be filled in,
 * and handlers keep those references. Finds and games that other code settles come back as events,
 * and a When row for the event clears the sprite or gate.
 */
#include "game/levels/common/story_room.h"

#include <algorithm>
#include <utility>

#include "game/levels/common/room_puzzle.h"
#include "game/rules/collectibles.h"
#include "game/rules/hints.h"
#include "game/rules/item_use.h"
#include "game/rules/map_state.h"
#include "game/rules/notes.h"
#include "game/rules/progress.h"
#include "game/rules/remarks.h"
#include "platform/host.h"

namespace qm {

using namespace steps;

void StoryRoom::Init() {
  Describe();
  const std::string opened = "opn_" + ShortName();
  // For the short name "crater" the event is "opn_crater" and the place begins with "grm_crater_".
  // The assignment replaces a record that Describe may have stored under this event.
  hints().hint[opened] = {
      .type = HintType::click, .room = name(), .use_place = Cat("grm_", ShortName(), "_")};
  AddSubscriber(opened, [this] {
    map_state().VisitMapRoom(ShortName());
    if (!map_part.empty()) map_state().UpdateMapTime(map_part);
  });
  for (Row& row : rows_) row.Wire();
  // Decoys are handed over once, after the rows are wired, and the list is left empty. One added
  // after Init would therefore never be registered.
  for (auto& [item, decoy] : std::exchange(decoys_, {})) item_use().AddUse(item, std::move(decoy));
}

void StoryRoom::PreOpen() {
  collectibles().MorphItemMorphing();
  const std::string opened = "opn_" + ShortName();
  // The event is marked as soon as RunSteps returns, so a lasting step in `first_entry` may still
  // be running then, and `each_entry` does not wait for it either.
  if (!IsEventDone(opened)) {
    RunSteps(*this, first_entry);
    SetEventDone(opened);
  }
  // Called on later entries too, when the event is already done, so that the map follows each
  // visit.
  CallEventHandler(opened);
  RunSteps(*this, each_entry);
}

void StoryRoom::Open() { RunSteps(*this, on_open); }

void StoryRoom::Close() { RunSteps(*this, on_close); }

// Puzzles are matched by their event, here and in Reset; an event that none of them has does
// nothing.
void StoryRoom::Skip(Name event) {
  for (const auto& puzzle : puzzles_) {
    if (puzzle->event() == event) puzzle->Skip();
  }
}

void StoryRoom::Reset(Name event) {
  for (const auto& puzzle : puzzles_) {
    if (puzzle->event() == event) puzzle->Reset();
  }
}

Spot& StoryRoom::AddSpot(Name name, Name gate, const CloseUpLook& look) {
  Spot& spot = spots_.emplace_back(Spot{.name = std::string(name), .gate = std::string(gate)});
  // The lists are captured by reference and read when the close-up opens or closes, so steps added
  // to the spot after this call still run. That relies on the spot never moving, which growing the
  // deque at its end respects.
  const auto run = [this](const Steps& steps) { return [this, &steps] { RunSteps(*this, steps); }; };
  subroom().Define(name, look) = {run(spot.PreOpen), run(spot.Open), run(spot.PreClose), run(spot.Close)};
  return spot;
}

// In a room with the short name "crater", a close-up with the object name "box" gets the gate
// "gzz_crater_box".
Spot& StoryRoom::AddCloseUp(Name name, Names events, const CloseUpLook& look) {
  room_events[std::string(name)] = {events.begin(), events.end()};
  return AddSpot(name, Cat("gzz_", ShortName(), "_", GetObjectName(name)), look);
}

// Records no `room_events` for the close-up, unlike AddCloseUp. `outer` is kept as a pointer, so
// it must be a spot of this room and not a copy.
Spot& StoryRoom::AddInnerCloseUp(const Spot& outer, Name name, Name gate, const CloseUpLook& look) {
  Spot& spot = AddSpot(name, gate, look);
  spot.outer = &outer;
  OnPress(gate, [this, &spot] { subroom().GotoSubRoom(spot.name); });
  return spot;
}

// The row keeps a reference to `spot`, so pass one that AddSpot returned, or `here`, and not a
// temporary.
Row& StoryRoom::AddRow(Row::Kind kind, Name event, const Spot& spot, Name target) {
  return rows_.emplace_back(*this, kind, event, spot, target);
}

Row& StoryRoom::Take(Name event, const Spot& spot, Name object) {
  return AddRow(Row::Kind::kTake, event, spot, object);
}
Row& StoryRoom::Use(Name event, const Spot& spot) { return AddRow(Row::Kind::kUse, event, spot); }
Row& StoryRoom::Click(Name event, const Spot& spot, Name object) {
  return AddRow(Row::Kind::kClick, event, spot, object);
}
Row& StoryRoom::StoryScene(Name event, Name object) { return AddRow(Row::Kind::kScene, event, here, object); }
Row& StoryRoom::When(Name event, const Spot& spot) { return AddRow(Row::Kind::kElsewhere, event, spot); }

// The gate's name is put together from the place: prefix "ho" and object name "box" in "crater"
// give "gho_crater_box".
Row& StoryRoom::PlayGate(Name event, Name place) {
  const std::string gate = Cat("g", GetObjectPrefix(place), "_", ShortName(), "_", GetObjectName(place));
  // The place itself may know better what to point at.
  hints().hint.try_emplace(
      std::string(event),
      HintRecord{.type = HintType::win, .room = name(), .zz = std::string(place), .zz_gate = gate});
  return When(event, here).Loc(Delete(gate));
}

// The sound and the remark do not hold the list back, so the lock lasts as long as the animation.
void StoryRoom::Refuse(Name object, Name text_id, Name sound, const Steps& animation) {
  OnPress(object,
          [this, all = Steps{Sfx(sound), Remark(text_id), Sequence(animation)}] { RunLocked(*this, all); });
}

void StoryRoom::Decoy(Name item, Name place, const Steps& reaction, bool in_room) {
  const DropContext context = in_room ? DropContext::kRoom : DropContext::kCloseUp;
  decoys_.emplace_back(std::string(item),
                       [this, item = std::string(item), place = std::string(place), reaction, context] {
                         // False says that the drop was not on this place. True is returned while
                         // the reaction may still be playing.
                         if (!subroom().ApplyObj(item, place, context)) return false;
                         RunLocked(*this, reaction);
                         return true;
                       });
}

// The object's parent, position and scale are read now, so it must lie in its resting place when
// this is called.
void StoryRoom::LooseItem(Name object_name, Name top, Name sound) {
  const std::string object(object_name);
  const NodeProps& props = scene.Props(object);
  // Taken up, it grows a little, so that a press that has not yet moved it does not leave it looking as if
  // it still lay where it was.
  constexpr double kLifted = 1.25;
  // Scales from the stored size and not the present one, so repeated drags do not add up: 0.8
  // becomes 1.0 each time.
  const Steps lift{Set(object, {prop::pos_z = 10, prop::scale_x = props.scale_x * kLifted,
                                prop::scale_y = props.scale_y * kLifted}),
                   MoveUnder(object, top), Sfx(sound)};
  // The parent comes back before the position, because the stored position was read under that
  // parent.
  const Steps put_back{
      [this] { remarks().WrongApply(); }, MoveUnder(object, scene.GetNodeFamily(object).parent),
      Set(object, {prop::pos_x = props.pos_x, prop::pos_y = props.pos_y, prop::pos_z = props.pos_z,
                   prop::scale_x = props.scale_x, prop::scale_y = props.scale_y})};
  scene.SetSceneProps(object, {prop::event_startdrag = [this, lift] { RunSteps(*this, lift); }});
  item_use().SetUnused(object, [this, put_back] { RunSteps(*this, put_back); });
}

// The steps are added behind those already in PreOpen, so the anchor moves after them. Close
// deletes it, since it now hangs under the close-up.
void StoryRoom::LiftCloseButton(Spot& spot) {
  const std::string anchor = "pnt_int_frame_subroom_rgt_top_" + spot.name;
  spot.PreOpen.insert(spot.PreOpen.end(), {MoveUnder(anchor, spot.name), Set(anchor, {prop::pos_z = 5})});
  spot.Close.push_back(Delete(anchor));
}

void StoryRoom::Note(Spot& spot, Name small_name, const Steps& on_open) {
  const std::string small(small_name);
  OnPress(small, [this, small, on_open] {
    notes().NoteScale(Notes::kOpen, small);
    RunSteps(*this, on_open);
  });
  const std::string big = Cat("spr_", GetObjectName(small), "_big");
  for (const Name paper : {small, big}) HoverCursor(paper, CURSOR_LOUPE);
  OnPress(big, [this, small] { notes().NoteScale(Notes::kClose, small); });
  // Puts the paper away when the close-up is left while it is still being read.
  spot.Close.emplace_back([this, small] { notes().NoteScaleClose(small); });
}

// The row's Loc stage deletes the sprite, so a replayed event clears it as well as a press. `spot`
// is captured by reference and must be one of this room's own.
void StoryRoom::PuzzlePiece(int number, Spot& spot) {
  spot.piece = number;
  const std::string event = Cat("get_collect2_obj_", number);
  const std::string sprite = Cat("spr_", GetObjectName(spot.name), "_collect");
  OnPress(sprite, [this, number, sprite] { collectibles().GetCollect2(number, sprite); });
  When(event, here).Loc(Delete(sprite), [this, &spot] { progress().CheckZz(name(), spot.name, spot.piece); });
}

// The event must begin with "get_", since those four characters are cut off unchecked to get the
// figure's name.
void StoryRoom::CollectItem(Name event) {
  const std::string sprite = CollectItemSprite(ShortName());
  // The figure lying in the room is the one its card and the cabinet show: "get_collect_item_4_1" draws
  // "collect_item_4_1".
  const std::string figure(event.substr(std::string_view("get_").size()));
  if (scene.Exists(sprite)) {
    const std::string& res = scene.Props(sprite).res;
    // Compares the part after the last slash. Without a slash rfind gives npos, which plus 1 wraps
    // to 0, so the whole name is compared.
    if (res.substr(res.rfind('/') + 1) != figure)
      host.diagnostics.ContentFault(
          Cat("collectible drawn as another in ", name(), ": ", sprite, " draws ", res), figure);
  }
  OnPress(sprite, [this, event = std::string(event)] { collectibles().GetCollectItem(event); });
  When(event, here).Loc(Delete(sprite));
}

void StoryRoom::MorphItem(Name event) {
  OnPress(MorphItemSprite(ShortName()),
          [this, event = std::string(event)] { collectibles().GetMorphItem(event); });
  When(event, here).Loc(Delete(Cat("obj_", ShortName(), "_morph")));
}

// Finds the first row with this event. A missing one is reported and gives null, which callers
// must check.
Row* StoryRoom::FindRow(Name event) {
  const auto row = std::ranges::find(rows_, event, &Row::event_);
  if (row != rows_.end()) return &*row;
  host.diagnostics.ContentFault("event without a row in " + name(), event);
  return nullptr;
}

// The row is looked up when the step runs, so Describe may name one that it adds further down. The
// step goes on without waiting for the row.
Step StoryRoom::Perform(Name event) {
  return [this, event = std::string(event)] {
    if (Row* row = FindRow(event)) row->Perform();
  };
}

Step StoryRoom::PerformWithin(Name event) {
  return Step(Step::Body([this, event = std::string(event)](const Module&, const Callback& next) {
    Row* row = FindRow(event);
    // Going on here keeps the steps around it, and a lock they may hold, from waiting for a row
    // that does not exist.
    if (!row) return next();
    row->PerformWithin(next);
  }));
}

}  // namespace qm
