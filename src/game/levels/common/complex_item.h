// The shapes that a complex item is built from: an inventory item that opens into a view, where other items
// are used on it and new ones are taken out. See level1/level1_inv.
#pragma once

#include <deque>
#include <optional>

#include "game/levels/common/steps.h"
#include "game/shared/chapter.h"
#include "game/shared/place.h"

namespace qm {

class ComplexItem;

// One event of a complex item. Each call adds to what earlier ones said.
class ItemStep {
 public:
  ItemStep(ComplexItem& item, HintType kind, Name event, Name target);

  // What is shown and heard, with input locked, before the event is marked. For a result, what is heard
  // once it is taken, which a saved game does not repeat.
  template <class... S>
  ItemStep& Play(S... steps) {
    return Add(play_, {steps...});
  }
  // What changes as the step begins, and what it leaves behind. Both are repeated to rebuild a saved game.
  template <class... S>
  ItemStep& Begin(S... steps) {
    return Add(begin_, {steps...});
  }
  template <class... S>
  ItemStep& End(S... steps) {
    return Add(end_, {steps...});
  }
  // What a press on a use's place does without the item.
  ItemStep& Refusal(Name sound, Name animation, Name clip);
  // The same, when the remark is not named after the place or the answer is more than a clip.
  ItemStep& Refusal(Steps reaction);

  // What must be done before a drop counts.
  ItemStep& Needs(Names events);
  // A use of another item than its event names.
  ItemStep& Takes(Name item);
  // A result that is one piece of this item.
  ItemStep& PieceOf(Name item);
  // A result that is the item itself, finished: it goes into the bar as soon as it is ready, since nothing
  // is left to do in the view and the finished thing is what the player wants to carry.
  ItemStep& AtOnce();
  // A result that goes into the bar as another item than its event names.
  ItemStep& Gives(Name item);
  // A result that comes with the others: taking it closes the view, which hands them over too.
  ItemStep& WithTheRest();
  // Taken without the pickup sound, since another result of the same take plays it.
  ItemStep& Silently();
  ItemStep& HintAt(Name object);
  // A step that plays by itself, such as a memory shown once the item is whole, leaves the hints alone.
  ItemStep& Unhinted();

  void Perform();

 private:
  friend class ComplexItem;

  ItemStep& Add(Steps& to, const Steps& steps);
  void Wire();
  bool OfferDrop();
  void Take();

  ComplexItem& owner_;
  HintType kind_;
  std::string event_;
  std::string target_;
  std::string item_;  // The one used or given.
  std::string hint_at_;
  bool is_piece_ = false;
  bool at_once_ = false;
  bool with_the_rest_ = false;
  bool silent_ = false;
  bool hinted_ = true;
  std::vector<std::string> needs_;
  Steps play_, begin_, end_;
};

class ComplexItem : public Module {
 public:
  // `name` is the item's without "inv_"; its view is "deploy_inv_<name>". `opener` is the item in the bar
  // that stands for it, when that is not "inv_<name>".
  ComplexItem(Level& level, Name name, Name opener = {});

  // "use_x": a drop of "inv_x" on "obj_<item>_use_x".
  ItemStep& Use(Name event);
  ItemStep& Click(Name event, Name object);
  // An event that the item's own code performs.
  ItemStep& Puzzle(Name event, Name hint_at);
  // "get_x": "spr_<item>_x" is taken as "inv_x" once all other steps are done, at the latest as the view
  // closes. The item leaves the inventory with its last result.
  ItemStep& Result(Name event);
  // The same, taken from another object of the view, such as the animation that made it.
  ItemStep& Result(Name event, Name object);
  // A press on a place that only gets a remark and a clip.
  void Refuse(Name place, Name sound, Name animation, Name clip);
  // A press on a place that is answered by these, with input locked.
  void Refuse(Name place, Steps reaction);

  // Changes the item's picture in the bar; the path is below the chapter's "inv_deploy".
  Step Icon(std::string_view path) const;

  void Init() override;

  const std::string name;
  // Where its view's handlers wait, and what the view is named after.
  const std::string place;
  // The item in the bar, which wears its picture and its "+".
  const std::string inv_obj;

 private:
  friend class ItemStep;

  // Whether `item` is used in the view in one step only.
  bool HasOnePlaceFor(Name item) const;
  bool IsEmptied() const;
  // Whether every step but the results is done.
  bool IsReady() const;
  void TakeWhatIsFinished();

  std::deque<ItemStep> steps_;
};

// A chapter's inventory items, which lie in "<chapter>_inv_hub", with their views in "<chapter>_inv_deploy".
class ChapterItems : public Place {
 public:
  using Place::Place;

  void Init() final;

 protected:
  virtual void Describe() = 0;
  // Whether the views' sparkles show. By default they follow the custom mode's switch for sparkles.
  virtual bool SparklesOn() const;

  ComplexItem& AddItem(Name name, Name opener = {});

 private:
  void ApplyGameMode();

  std::deque<ComplexItem> items_;
};

}  // namespace qm
