/*
 * Turns one story event, with its spot, item and target, into press and drop handlers, stage
 * subscribers and a hint. The setters only collect data, and Wire then puts it to use. After that
 * a press or a matching drop can lead to Perform, which plays the live action, and on to Finish,
 * which marks the event done. The two raise the stages that change the inventory, the room and the
 * close-up. A loaded game raises the event itself, and so gets the stages without the action.
 */
#include <algorithm>

#include "game/levels/common/story_room.h"
#include "game/rules/hints.h"
#include "game/rules/item_use.h"
#include "game/rules/progress.h"

namespace qm {

Row::Row(StoryRoom& room, Kind kind, Name event, const Spot& spot, Name target)
    : room_(room), kind_(kind), event_(event), spot_(spot), target_(target) {
  // "use_elf_1_3" is the third use of "inv_elf" in chapter 1.
  std::string item = GetObjectName(event);
  // One digit goes per turn: "elf_1_3" becomes "elf_1" and then "elf". A number of two digits
  // stays, since in "elf_12" the last character but one is not an underscore.
  while (item.size() > 2 && item[item.size() - 2] == '_' && std::isdigit(item.back()))
    item.resize(item.size() - 2);
  item_ = "inv_" + item;
  // A use ignores the `target` passed in. A later call of Item changes the item but not this name;
  // On replaces the name.
  if (kind == Kind::kUse)
    target_ = Cat("obj_", GetObjectName(spot.name.empty() ? room.name() : spot.name), "_use_", item);
}

Row& Row::Add(Steps& to, const Steps& steps) {
  to.insert(to.end(), steps.begin(), steps.end());
  return *this;
}

Row& Row::Item(Name item) {
  item_ = item;
  return *this;
}

Row& Row::PieceOf(Name item) {
  is_piece_ = true;
  return Item(item);
}

Row& Row::From(Name object) {
  from_ = object;
  return *this;
}

Row& Row::Picture(std::string_view res) {
  picture_ = res;
  return *this;
}

Row& Row::TakeSound(Name sound) {
  take_sound_ = sound;
  return *this;
}

Row& Row::On(Name place) {
  target_ = place;
  return *this;
}

// Stands in for the item only in the drop on the target; a drop on a gate is still tested with the
// item.
Row& Row::HeldAs(Name part) {
  held_as_ = part;
  return *this;
}

Row& Row::KeepsItem() {
  keeps_item_ = true;
  return *this;
}

Row& Row::Needs(Names events) {
  needs_.insert(needs_.end(), events.begin(), events.end());
  return *this;
}

Row& Row::GateNeeds(Names events) {
  gate_needs_.insert(gate_needs_.end(), events.begin(), events.end());
  return *this;
}

// OfferDrop finds the spot by its address, so it must be one of the very spots this row walks, and
// must outlive the row. Its list replaces the shared gate needs and does not add to them.
Row& Row::GateNeeds(const Spot& spot, Names events) {
  own_gate_needs_.emplace_back(&spot, std::vector<std::string>(events.begin(), events.end()));
  return *this;
}

Row& Row::HintAt(Name object) {
  hint_at_ = object;
  return *this;
}

Row& Row::HoverCursor(Cursor cursor) {
  cursor_ = cursor;
  return *this;
}

// Call it once, after the setters: it inserts steps into the stages, and a second call would
// insert them again. The handlers hold `this`, so the row must stay at its address while they can
// run.
void Row::Wire() {
  if (kind_ == Kind::kTake) {
    // A piece is counted before it flies, so that the picture flying to the bar shows the new count.
    inv_.insert(inv_.begin(), steps::Give(item_, from_.empty() ? target_ : from_, picture_));
    if (is_piece_) inv_.insert(inv_.begin(), steps::CountInv(item_));
  }
  if (kind_ == Kind::kUse) {
    if (!keeps_item_) inv_.insert(inv_.begin(), steps::Remove(item_));
    room_.item_use().AddUse(item_, [this] { return OfferDrop(); });
    if (!refusal_.empty()) room_.OnPress(target_, [this] { RunLocked(room_, refusal_); });
  } else if (!target_.empty()) {
    room_.OnPress(target_, [this] { Perform(); });
  }
  if (cursor_) room_.HoverCursor(target_, *cursor_);
  WriteHint();
  WireStages();
}

// Each stage answers to its own name, which a live action raises at its moment, and to the event's, which a
// take and a loaded game raise.
void Row::WireStages() {
  // What is done in a close-up that opens from another counts for the one whose gate lies in the room.
  for (const Spot* spot = &spot_; spot; spot = spot->outer) {
    // The nearest spot, going outwards, that lists the event gets the check; if none does, no
    // check is added.
    const auto events = room_.room_events.find(spot->name);
    if (events == room_.room_events.end() || std::ranges::count(events->second, event_) == 0) continue;
    loc_.insert(loc_.begin(),
                [this, spot] { room_.progress().CheckZz(room_.name(), spot->name, spot->piece); });
    break;
  }
  // An empty stage is not subscribed, so this must follow the insertions into the stages. The
  // stage is held by reference, not copied.
  const auto subscribe = [this](const Steps& stage, Name suffix, Name place) {
    if (stage.empty()) return;
    const Callback run = [this, &stage] {
      // A puzzle that is only begun is replayed too.
      if (!event_.starts_with("win_") || room_.IsEventDone(event_)) RunSteps(room_, stage);
    };
    room_.AddSubscriber(event_, run, place);
    room_.AddSubscriber(Cat(event_, suffix), run, place);
  };
  subscribe(inv_, "_inv", kInstant);
  subscribe(inv_end_, "_inv_end", kInstant);
  subscribe(loc_, "_loc", room_.name());
  subscribe(zz_, "_zz", Home().name);
}

void Row::WriteHint() const {
  const std::string object = hint_at_.value_or(target_);
  if (object.empty()) return;
  HintRecord record{.room = room_.name(), .zz = spot_.name, .zz_gate = spot_.gate};
  if (spot_.outer) {
    record = {.room = room_.name(),
              .zz = spot_.outer->name,
              .zz_gate = spot_.outer->gate,
              .subzz = spot_.name,
              .subzz_gate = spot_.gate};
  }
  (kind_ == Kind::kTake ? record.get_obj : record.use_place) = object;
  if (kind_ == Kind::kTake) record.type = HintType::get;
  if (kind_ == Kind::kUse) {
    record.type = HintType::use;
    record.inv_obj = item_;
  }
  room_.hints().hint[event_] = record;
}

// A close-up that opens from another is open only while that one is, so the outer one rebuilds both.
const Spot& Row::Home() const {
  const Spot* spot = &spot_;
  while (spot->outer) spot = spot->outer;
  return *spot;
}

// An empty list counts as done, so a row without needs is not held back.
bool Row::AllDone(const std::vector<std::string>& events) const {
  return std::ranges::all_of(events, [this](Name event) { return room_.IsEventDone(event); });
}

// Returns true once the drop has been acted on. A drop on the target goes on to the gates if the
// event is done already, or if needs are missing and there are no steps for that.
bool Row::OfferDrop() {
  Subroom& subroom = room_.subroom();
  const DropContext context = spot_.name.empty() ? DropContext::kRoom : DropContext::kCloseUp;
  if (subroom.ApplyObj(held_as_.empty() ? item_ : held_as_, target_, context) && !room_.IsEventDone(event_)) {
    if (AllDone(needs_)) {
      Perform();
      return true;
    }
    if (!too_early_.empty()) {
      RunLocked(room_, too_early_);
      return true;
    }
  }
  // A drop on the way to the place opens it, and the item stays.
  for (const Spot* spot = &spot_; spot && !spot->name.empty(); spot = spot->outer) {
    const auto own = std::ranges::find(own_gate_needs_, spot, &decltype(own_gate_needs_)::value_type::first);
    const auto& needs = own == own_gate_needs_.end() ? gate_needs_ : own->second;
    if (subroom.ApplyObj(item_, spot->gate, spot->outer ? DropContext::kCloseUp : DropContext::kRoom) &&
        AllDone(needs)) {
      subroom.GotoSubRoom(spot->name);
      return true;
    }
  }
  return false;
}

void Row::Perform() {
  if (room_.IsEventDone(event_)) return;
  const Callback finish = [this] { Finish(); };
  // A use gives up its item before the play begins, so Finish leaves `_inv` out for it.
  if (kind_ == Kind::kUse) room_.CallEventHandler(event_ + "_inv");
  if (kind_ == Kind::kScene || play_.empty()) {
    RunSteps(room_, play_, finish);
  } else {
    RunLocked(room_, play_, finish);
  }
}

// Takes no lock, unlike Perform, and calls `end` even when the event is done already, so the
// caller's own chain goes on either way.
void Row::PerformWithin(const Callback& end) {
  if (room_.IsEventDone(event_)) return end();
  if (kind_ == Kind::kUse) room_.CallEventHandler(event_ + "_inv");
  RunSteps(room_, play_, [this, end] {
    Finish();
    end();
  });
}

void Row::Finish() {
  if (kind_ == Kind::kTake && !take_sound_.empty()) room_.PlaySfx(SoundPath(room_, take_sound_));
  // This comes before the handlers, because the stages of a "win_" event run only once it is done.
  room_.SetEventDone(event_);
  if (kind_ == Kind::kTake || kind_ == Kind::kScene) {
    room_.CallEventHandler(event_);
  } else {
    if (kind_ != Kind::kUse) room_.CallEventHandler(event_ + "_inv");
    room_.CallEventHandler(event_ + "_loc");
    if (!spot_.name.empty()) room_.CallEventHandler(event_ + "_zz", Home().name);
  }
  if (kind_ != Kind::kTake && kind_ != Kind::kScene && !inv_end_.empty())
    room_.CallEventHandler(event_ + "_inv_end");
  // `then_` is not among the subscribed stages, so raising the event again does not repeat it.
  RunSteps(room_, then_);
}

}  // namespace qm
