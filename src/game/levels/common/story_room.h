// The shapes that a story room is built from. A room is rows of takes, uses, clicks, refusals, scenes and
// collectibles; from each row follow its press or drop, its hint record and its handlers. See rm_crater.
//
// What an event changes is split into stages by where it lies: Inv (the inventory), Loc (the room) and Zz
// (its close-up). Stages set end states, so that replaying the done events in order rebuilds a saved game.
#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <utility>

#include "game/levels/common/cut_scene.h"
#include "game/levels/common/steps.h"
#include "game/shared/chapter.h"
#include "game/shared/subroom.h"

namespace qm {

// A close-up of the room, or the room itself: where a row takes place.
struct Spot {
  std::string name;  // Empty for the room itself.
  std::string gate;
  const Spot* outer = nullptr;  // The close-up that this one opens from, if any.
  int piece = 0;                // The puzzle piece that keeps its gate until it is taken.

  Steps PreOpen;
  Steps Open;
  Steps PreClose;
  Steps Close;
};

class RoomPuzzle;
class StoryRoom;

// One event of a room. Each call adds to what earlier ones said.
class Row {
 public:
  enum class Kind { kTake, kUse, kClick, kScene, kElsewhere };

  Row(StoryRoom& room, Kind kind, Name event, const Spot& spot, Name target);

  // What is shown and heard before the event is marked. Except for a scene, input is locked meanwhile.
  template <class... S>
  Row& Play(S... steps) {
    return Add(play_, {steps...});
  }
  template <class... S>
  Row& Inv(S... steps) {
    return Add(inv_, {steps...});
  }
  template <class... S>
  Row& Loc(S... steps) {
    return Add(loc_, {steps...});
  }
  template <class... S>
  Row& Zz(S... steps) {
    return Add(zz_, {steps...});
  }
  // The inventory's part that comes only once the use has been seen, such as what the use leaves behind.
  template <class... S>
  Row& InvEnd(S... steps) {
    return Add(inv_end_, {steps...});
  }
  // What follows in play, and is not repeated when a saved game is rebuilt.
  template <class... S>
  Row& Then(S... steps) {
    return Add(then_, {steps...});
  }
  // What a press on a use's place does without the item.
  template <class... S>
  Row& Refusal(Name text_id, Name sound, S... steps) {
    return Add(refusal_, {steps::Sfx(sound), steps::Remark(text_id), steps...});
  }

  // What a drop on the place does while what it needs is not done. The item flies back.
  template <class... S>
  Row& TooEarly(S... steps) {
    return Add(too_early_, {steps...});
  }

  // The item taken or used, when it is not "inv_" and the event's short name without its trailing numbers.
  Row& Item(Name item);
  // A take of one piece of this item.
  Row& PieceOf(Name item);
  // What flies into the bar, when it is not the object pressed; and the picture that it flies as.
  Row& From(Name object);
  Row& Picture(std::string_view res);
  // Empty for a take that is heard as part of another.
  Row& TakeSound(Name sound);
  // A use's place, when it is not "obj_<spot>_use_<item>".
  Row& On(Name place);
  // What has to lie over the place, when it is not the item itself but a part of it.
  Row& HeldAs(Name part);
  // A use that leaves the item in the inventory.
  Row& KeepsItem();
  // What must be done before a drop counts: on the place, and on the close-up's gate.
  Row& Needs(Names events);
  Row& GateNeeds(Names events);
  // The same for the gate of one close-up on the way, in the place of the needs of every gate.
  Row& GateNeeds(const Spot& spot, Names events);
  // What the hint points at, when it is not the row's own object. Empty for no hint record.
  Row& HintAt(Name object);
  Row& HoverCursor(Cursor cursor);

  // Does it, as a press or a drop would. Once done, it does nothing.
  void Perform();
  // The same as a part of what another action plays: under that one's lock, with `end` once it is finished.
  void PerformWithin(const Callback& end);
  // Marks the event and runs its stages, for a row whose action is the room's own code.
  void Finish();

  Kind kind() const { return kind_; }
  const std::string& event() const { return event_; }
  // The item taken or used.
  const std::string& item() const { return item_; }
  // What a use waits for on its place.
  const std::vector<std::string>& needs() const { return needs_; }
  const Spot& spot() const { return spot_; }
  // What is pressed, or what a use's item is dropped on.
  const std::string& place() const { return target_; }

 private:
  friend class StoryRoom;

  Row& Add(Steps& to, const Steps& steps);
  void Wire();
  void WireStages();
  void WriteHint() const;
  bool OfferDrop();
  bool AllDone(const std::vector<std::string>& events) const;
  const Spot& Home() const;

  StoryRoom& room_;
  Kind kind_;
  std::string event_;
  const Spot& spot_;
  std::string target_;
  std::string item_;
  std::string held_as_;
  std::string from_;
  std::string picture_;
  std::string take_sound_ = "common/audio/aud_get_inv_sfx";
  std::optional<std::string> hint_at_;
  std::optional<Cursor> cursor_;
  bool is_piece_ = false;
  bool keeps_item_ = false;
  std::vector<std::string> needs_;
  std::vector<std::string> gate_needs_;
  std::vector<std::pair<const Spot*, std::vector<std::string>>> own_gate_needs_;
  Steps play_, inv_, inv_end_, loc_, zz_, then_, refusal_, too_early_;
};

class StoryRoom : public Place {
 public:
  using Place::Place;

  void Init() final;
  void PreOpen() override;
  void Open() override;
  void Close() override;

  void Skip(Name event) override;
  void Reset(Name event) override;

  // Once `events` are done, its gate "gzz_<room>_<close-up>" goes.
  Spot& AddCloseUp(Name name, Names events, const CloseUpLook& look = {});
  // One that opens from inside another, by a press on `gate`.
  Spot& AddInnerCloseUp(const Spot& outer, Name name, Name gate, const CloseUpLook& look = {});

  Row& Take(Name event, const Spot& spot, Name object);
  Row& Use(Name event, const Spot& spot);
  Row& Click(Name event, const Spot& spot, Name object);
  // A cut-scene or a dialogue: started by a press on `object`, or else by Perform.
  Row& StoryScene(Name event, Name object = {});
  // An event that is marked by other code. The stages of a "win_" event wait until it is really done.
  Row& When(Name event, const Spot& spot);
  // The gate to a hidden-object scene or a mini-game, which goes once that is won.
  Row& PlayGate(Name event, Name place);
  // A press that only gets a remark, a sound and an animation.
  void Refuse(Name object, Name text_id, Name sound, const Steps& animation);
  // A wrong place for an item, which answers a drop in a close-up, or in the room itself with `in_room`. The
  // item flies back.
  void Decoy(Name item, Name place, const Steps& reaction, bool in_room = false);
  // An object of the room that is dragged like an item, above everything under `top`. A drop that no use
  // takes puts it back.
  void LooseItem(Name object, Name top, Name sound);
  // Lifts the close button over a close-up's picture, from under it where the frame lies.
  void LiftCloseButton(Spot& spot);
  // A paper that zooms up to be read.
  void Note(Spot& spot, Name small, const Steps& on_open = {});

  void PuzzlePiece(int number, Spot& spot);
  void CollectItem(Name event);
  void MorphItem(Name event);

  // Performs another row of this room.
  Step Perform(Name event);
  // Performs it as part of the steps around it, which go on once it has finished.
  Step PerformWithin(Name event);

  // Adds a puzzle that is played in this room, and gives it the skip and reset buttons.
  template <class Puzzle, class... Args>
  Puzzle& AddPuzzle(Args&&... args) {
    auto puzzle = std::make_shared<Puzzle>(*this, std::forward<Args>(args)...);
    puzzles_.push_back(puzzle);
    return *puzzle;
  }

  const Spot here{};

  const std::deque<Row>& rows() const { return rows_; }

 protected:
  // Adds the room's close-ups and rows.
  virtual void Describe() = 0;

  // Behind the black screen of each entry: before the first is marked, and then after every one.
  Steps first_entry;
  Steps each_entry;
  // Once the room is in view, and once it has been left.
  Steps on_open;
  Steps on_close;
  std::string map_part;  // The part of the story that the map shows from this room on, if it changes.

 private:
  friend class Row;

  Row& AddRow(Row::Kind kind, Name event, const Spot& spot, Name target = {});
  Spot& AddSpot(Name name, Name gate, const CloseUpLook& look);
  std::string ShortName() const { return GetObjectName(name()); }
  Row* FindRow(Name event);

  std::deque<Spot> spots_;  // Deques, since rows and handlers refer into them.
  std::deque<Row> rows_;
  std::vector<std::shared_ptr<RoomPuzzle>> puzzles_;
  // By item. They are offered a drop after the rows.
  std::vector<std::pair<std::string, std::function<bool()>>> decoys_;
};

}  // namespace qm
