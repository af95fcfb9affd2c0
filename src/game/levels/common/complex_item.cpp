/*
 * Turns a chapter's description of its items into press handlers, drop handlers, hint records and
 * event subscribers. The chained calls on a step mostly just record; `Init` connects the steps
 * through `Wire`, so a description has to be complete by then. Done events are the state that the
 * steps share. A use, click or puzzle marks its event after its show and then checks whether
 * results that go out at once are due. A result marks its event first, and the last one closes the
 * view.
 */
#include "game/levels/common/complex_item.h"

#include <algorithm>

#include "game/rules/game_modes.h"
#include "game/rules/hints.h"
#include "game/rules/item_use.h"
#include "game/rules/item_views.h"
#include "game/rules/port.h"
#include "game/shared/interface/interface.h"
#include "game/shared/level.h"

namespace qm {

using namespace steps;

ItemStep::ItemStep(ComplexItem& item, HintType kind, Name event, Name target)
    : owner_(item),
      kind_(kind),
      event_(event),
      target_(target),
      item_("inv_" + GetObjectName(event)),
      hint_at_(target) {}

ItemStep& ItemStep::Add(Steps& to, const Steps& steps) {
  to.insert(to.end(), steps.begin(), steps.end());
  return *this;
}

ItemStep& ItemStep::Refusal(Name sound, Name animation, Name clip) {
  owner_.Refuse(target_, sound, animation, clip);
  return *this;
}

ItemStep& ItemStep::Refusal(Steps reaction) {
  owner_.Refuse(target_, std::move(reaction));
  return *this;
}

ItemStep& ItemStep::Needs(Names events) {
  needs_.insert(needs_.end(), events.begin(), events.end());
  return *this;
}

ItemStep& ItemStep::Takes(Name item) {
  item_ = item;
  return *this;
}

ItemStep& ItemStep::PieceOf(Name item) {
  item_ = item;
  is_piece_ = true;
  return *this;
}

ItemStep& ItemStep::AtOnce() {
  at_once_ = true;
  return *this;
}

ItemStep& ItemStep::Gives(Name item) {
  item_ = item;
  return *this;
}

ItemStep& ItemStep::WithTheRest() {
  with_the_rest_ = true;
  return *this;
}

ItemStep& ItemStep::Silently() {
  silent_ = true;
  return *this;
}

ItemStep& ItemStep::HintAt(Name object) {
  hint_at_ = object;
  return *this;
}

ItemStep& ItemStep::Unhinted() {
  hinted_ = false;
  return *this;
}

// Runs once per step: it inserts into `begin_` and appends to `end_`, so a second run would double
// those steps. The lambdas keep `this`, which stays valid because the owner holds its steps in a
// deque that only grows at its end.
void ItemStep::Wire() {
  HintRecord record{.type = kind_,
                    .room = std::string(kInsideComplexItem),
                    .zz = "deploy_" + owner_.place,
                    .zz_gate = owner_.inv_obj};
  (kind_ == HintType::get ? record.get_obj : record.use_place) = hint_at_;
  if (kind_ == HintType::use) {
    record.inv_obj = item_;
    begin_.insert(begin_.begin(), {Delete(target_), Remove(item_)});
    owner_.item_use().AddUse(item_, [this] { return OfferDrop(); });
  } else if (!target_.empty()) {
    // A puzzle has an empty target and so gets no press handler; the item's own code has to call
    // `Perform`.
    owner_.OnPress(target_, [this] { Perform(); });
  }
  if (kind_ == HintType::get) {
    // Counted before it flies, so that the picture flying to the bar shows the new count.
    begin_.insert(begin_.begin(), Give(item_, target_));
    // Inserted at the front after `Give` was, so the order becomes count, give, then the steps
    // from `Begin`.
    if (is_piece_) begin_.insert(begin_.begin(), CountInv(item_));
    end_.push_back(Delete(Cat("gfx_", GetObjectName(target_))));
    end_.push_back(If([this](const Module&) { return owner_.IsEmptied(); }, {Remove(owner_.inv_obj)}));
  }
  if (hinted_) owner_.hints().hint[event_] = record;
  // The check on the event keeps a call for an event not yet done from applying its changes.
  // `play_` is left out, so a rebuilt game shows the result without the show.
  owner_.AddSubscriber(event_, [this] {
    // A puzzle that is only begun is replayed too.
    if (owner_.IsEventDone(event_)) RunSteps(owner_, {Sequence(begin_), Sequence(end_)});
  });
}

// Returns whether the drop was accepted. The same item may have uses in several views, so a drop
// counts only while this item's view is open: for the name "lamp", that is "deploy_inv_lamp".
bool ItemStep::OfferDrop() {
  if (owner_.interface().GetCurrentInv() != "deploy_" + owner_.place) return false;
  // A part that has only one place in the view goes there when it is laid anywhere on the view, as a player
  // lays a part on the thing it belongs to; its place is where it is drawn once fitted.
  const NodeProps* place = owner_.scene.GetSceneProps(target_);
  const bool on_its_place =
      owner_.scene.NodesOverlap(item_, target_) ||
      (place && place->active && owner_.HasOnePlaceFor(item_) && owner_.interface().DeployInvCovers(item_));
  // With no `Needs`, `all_of` over the empty list is true and the place alone decides.
  const bool fits =
      on_its_place && std::ranges::all_of(needs_, [this](Name event) { return owner_.IsEventDone(event); });
  if (fits) Perform();
  return fits;
}

void ItemStep::Perform() {
  if (owner_.IsEventDone(event_)) return;
  if (kind_ == HintType::get) return Take();
  RunSteps(owner_, begin_);
  // The event is marked only when `play_` has ended. It must be marked before
  // `TakeWhatIsFinished`, since `IsReady` reads it and would otherwise still count this step as
  // open.
  RunLocked(owner_, play_, [this] {
    owner_.SetEventDone(event_);
    RunSteps(owner_, end_);
    owner_.TakeWhatIsFinished();
  });
}

void ItemStep::Take() {
  if (!silent_) owner_.PlaySfx("common/audio/aud_get_inv_sfx");
  // Marked before the handler is called, because the subscriber from `Wire` does nothing for an
  // event that is not done. It also lets `IsEmptied` count this result, and makes a repeated
  // `Perform` return early if closing the view asks for it again.
  owner_.SetEventDone(event_);
  owner_.CallEventHandler(event_, owner_.place);
  if (with_the_rest_ || owner_.IsEmptied()) owner_.item_views().HideDeployInv();
  RunSteps(owner_, play_);
}

// `inv_obj` may copy `place`, so `place` has to stay declared before it in the class. For "lamp"
// without an opener both are "inv_lamp"; with one, only `inv_obj` differs.
ComplexItem::ComplexItem(Level& level, Name name, Name opener)
    : Module(level),
      name(name),
      place(Cat("inv_", name)),
      inv_obj(opener.empty() ? place : std::string(opener)) {
  OnPress(inv_obj, [this] { item_views().ShowDeployInv(place); });
}

// For the item "lamp", the event "use_oil" gets the target "obj_lamp_use_oil". The returned
// reference survives later additions to the deque.
ItemStep& ComplexItem::Use(Name event) {
  return steps_.emplace_back(*this, HintType::use, event, Cat("obj_", name, "_", event));
}

ItemStep& ComplexItem::Click(Name event, Name object) {
  return steps_.emplace_back(*this, HintType::click, event, object);
}

ItemStep& ComplexItem::Puzzle(Name event, Name hint_at) { return Click(event, {}).HintAt(hint_at); }

ItemStep& ComplexItem::Result(Name event) {
  return Result(event, Cat("spr_", name, "_", GetObjectName(event)));
}

ItemStep& ComplexItem::Result(Name event, Name object) {
  return steps_.emplace_back(*this, HintType::get, event, object);
}

void ComplexItem::Refuse(Name place, Name sound, Name animation, Name clip) {
  Steps reaction{Remark("bbt_" + GetObjectName(place)), Clip(animation, clip)};
  if (!sound.empty()) reaction.insert(reaction.begin(), Sfx(sound));
  Refuse(place, std::move(reaction));
}

void ComplexItem::Refuse(Name place, Steps reaction) {
  OnPress(place, [this, reaction = std::move(reaction)] { RunLocked(*this, reaction); });
}

Step ComplexItem::Icon(std::string_view path) const {
  return Set(inv_obj,
             {prop::res = Cat("assets/levels/", ToString(level.request().level), "/inv_deploy/", path)});
}

// Two passes, so that each result gets the full list of the other steps' events, even of those
// described after it.
void ComplexItem::Init() {
  std::vector<std::string> before_results;
  for (ItemStep& step : steps_) {
    step.Wire();
    if (step.kind_ != HintType::get) before_results.push_back(step.event_);
  }
  for (ItemStep& step : steps_) {
    if (step.kind_ == HintType::get) {
      item_views().deploy_inventory.push_back(
          {place, before_results, step.event_, [&step] { step.Perform(); }});
    }
  }
}

// Compares `item_`, so a use renamed by `Takes` counts under the item it really takes. Two uses of
// one item give 2, and each drop must then overlap its own target.
bool ComplexItem::HasOnePlaceFor(Name item) const {
  return std::ranges::count_if(steps_, [item](const ItemStep& step) {
           return step.kind_ == HintType::use && step.item_ == item;
         }) == 1;
}

// Also true for an item without results, as no step can then fail the test.
bool ComplexItem::IsEmptied() const {
  return std::ranges::all_of(steps_, [this](const ItemStep& step) {
    return step.kind_ != HintType::get || IsEventDone(step.event_);
  });
}

bool ComplexItem::IsReady() const {
  return std::ranges::all_of(steps_, [this](const ItemStep& step) {
    return step.kind_ == HintType::get || IsEventDone(step.event_);
  });
}

// Runs after each finished use, click or puzzle. With two uses and one result marked `AtOnce`, the
// first use returns here and the second hands the result over.
void ComplexItem::TakeWhatIsFinished() {
  if (!IsReady()) return;
  for (ItemStep& step : steps_) {
    if (step.kind_ == HintType::get && step.at_once_) step.Perform();
  }
}

void ChapterItems::Init() {
  // Has to come first: it fills `items_`, and an item added after the loop would never be wired.
  Describe();
  for (ComplexItem& item : items_) item.Init();
  AddSubscriber("update_game_mode_inv_deploy", [this] { ApplyGameMode(); });
  port().InventoryPopupInit(name() + "_hub");
  port().VideoResizeInRoom(name());
}

bool ChapterItems::SparklesOn() const { return profile_data.Allows(&CustomMode::sparkle_area); }

ComplexItem& ChapterItems::AddItem(Name name, Name opener) {
  return items_.emplace_back(level, name, opener);
}

void ChapterItems::ApplyGameMode() {
  const std::string views = name() + "_deploy";
  game_modes().TurnChildGfx({views}, views, SparklesOn());
  for (const ComplexItem& item : items_) {
    // An item may have a "+" under either name, for example "spr_lamp_plus" and "inv_lamp_plus";
    // one that the scene lacks is skipped.
    for (const std::string& plus : {Cat("spr_", item.name, "_plus"), item.inv_obj + "_plus"}) {
      if (scene.Exists(plus))
        scene.SetSceneProps(plus, {prop::visible = profile_data.Allows(&CustomMode::plus_inv)});
    }
  }
}

}  // namespace qm
