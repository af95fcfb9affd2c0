/*
 * Turns the bot's decisions into presses, drags and direct calls of node handlers. A click or an
 * item use is tried in stages, and the streak counters in the current run decide which stage comes
 * next, so calls for the same name must come in a row to escalate. Drags take two parts: the item
 * is picked up at once and let go by a delayed callback. The answers tell the step logic whether
 * to wait or to give the step up.
 */
#include <algorithm>
#include <utility>

#include "game/cheater/bot/bot.h"
#include "game/cheater/bot/point_search.h"
#include "game/interface/int_taskminipanel.h"
#include "game/interface/int_taskpanel.h"
#include "game/shared/common.h"
#include "game/shared/interface/interface.h"
#include "platform/base/random.h"

namespace qm {
namespace {

// Time between picking an item up and letting it go.
constexpr double kDragSeconds = 0.65;
// An item that cannot be dragged yet is waited for this many times before BotTryObjUse switches it
// on.
constexpr int kTriesBeforeForcing = 3;

// From the node's origin to where it is pressed: none, unless the origin lies outside its input rectangle,
// when it is that rectangle's centre.
Point PressOffset(const Scene& scene, Name name) {
  const NodeProps* o = scene.GetSceneProps(name);
  if (!o || !o->inputrect_init) return {};
  // The comparisons are strict, so an origin on the edge counts as outside: a rectangle at 0, 0 of
  // 40 by 20 is pressed at {20, 10}.
  const bool inside = o->inputrect_x < 0 && 0 < o->inputrect_x + o->inputrect_w && o->inputrect_y < 0 &&
                      0 < o->inputrect_y + o->inputrect_h;
  if (inside) return {};
  return {o->inputrect_x + o->inputrect_w / 2, o->inputrect_y + o->inputrect_h / 2};
}

Point Shifted(Point at, Point by) { return {at.x + by.x, at.y + by.y}; }

// Nodes with these prefixes are left out of touching, together with all that hangs below them.
bool IsGate(Name name) {
  return std::ranges::any_of(std::initializer_list<Name>{"gzz", "grm", "gho", "gmg"},
                             [name](Name prefix) { return name.starts_with(prefix); });
}

}  // namespace

Point Bot::PressPoint(Name node) const {
  return Shifted(scene.GetNodePosition(node), PressOffset(scene, node));
}

void Bot::BotMouseClick(Point p) {
  BotMouseDown(p);
  BotMouseUp(p);
}

void Bot::MoveAndClick(Point p) {
  BotMouseMove(p);
  BotMouseClick(p);
}

// The longer a node does not react, the blunter the means.
bool Bot::BotTryObjClick(const std::string& obj_name, bool fake, std::string_view error_message) {
  if (!HasInput(obj_name)) {
    BotLog(Cat("BotTryObjClick: '", obj_name, "' - объект не существует или Input выключен"));
    return false;
  }
  // With the default limits of 4 and 6, a streak on one name goes: tries 1 to 3 press the node,
  // try 4 presses its "gfx_" twin if there is one, try 5 also looks for a clickable point, try 6
  // calls the handlers, and from try 7 on the answer is false. Another name in between starts the
  // count again.
  const int clicks = run_.BotClickLoggerChain.Enter(obj_name);
  if (clicks >= settings_.BOT_CLICKS_BEFORE_STOP) return false;

  std::string name = obj_name;
  if (clicks == settings_.BOT_CLICKS_BEFORE_FAKE - 1) {
    if (const std::string twin = "gfx_" + GetObjectName(name); scene.Exists(twin)) name = twin;
  } else if (clicks == settings_.BOT_CLICKS_BEFORE_FAKE) {
    // This press comes on top of the ordinary one below, which is still made.
    BotTryObjClick_FindClickablePoint(name);
  } else if (clicks > settings_.BOT_CLICKS_BEFORE_FAKE) {
    BotLog(Cat("BotTryObjClick: prg_current >> '", BotGetNextProgresName(), "'; object >> '", name,
               "' - стандартный клик не удался (BOT_CLICKS_BEFORE_FAKE), возможно кликаем в прозрачку или "
               "объект перекрыт, пытаемся дёрнуть события объекта"));
    if (!error_message.empty()) BotLog(error_message);
    fake = true;
  }
  if (fake) {
    CallHandlers(name);
  } else {
    MoveAndClick(PressPoint(name));
  }
  return true;
}

void Bot::CallHandlers(Name name) {
  // The order of a real click: enter, down, up, leave. The node is looked up anew for each, since
  // the handler before may have removed it.
  for (const auto event :
       {&NodeProps::event_menter, &NodeProps::event_mdown, &NodeProps::event_mup, &NodeProps::event_mleave}) {
    const NodeProps* props = scene.GetSceneProps(name);
    if (!props) return;
    // A copy, since a handler may destroy its node.
    if (const Callback handler = props->*event) handler();
  }
}

void Bot::BotTryObjClick_FindClickablePoint(Name name) {
  const PointSearch search = FindClickablePoint(scene, name);
  if (!search.found) return;
  // The search result is copied into the callback, as the local one is gone by then.
  Delay(0, [this, search] {
    common().LogTrace(search.DescribeCounts());
    common().LogTrace(search.DescribePoint());
    MoveAndClick(*search.found);
  });
}

// A place whose input rectangle lies beside its origin takes the item only over that rectangle.
void Bot::TryObjDragDrop(const std::string& item, const std::string& place) {
  const Point from = scene.GetNodePosition(item), to = PressPoint(place);
  if (Contains(item, "inv_")) interface().InventoryShowObject(item);
  BotMouseDown(from);
  BotMouseMove(to);
  // The place's position is worked out when the drop runs, relative to the parent that the item
  // has at that moment, because being carried may have changed it.
  Delay(kDragSeconds, [this, item, place, to] {
    Drop(item, to, [&] {
      return Shifted(scene.GetNodePosition(place, scene.GetNodeFamily(item).parent),
                     PressOffset(scene, place));
    });
  });
}

void Bot::BotMouseDragDrop(Point take, Point drop) {
  BotMouseDown(take);
  BotMouseMove(drop);
  Delay(kDragSeconds, [this, drop] {
    // The caller names no item, so the flight layer tells what was picked up: its single child or,
    // if that is an inventory holder, the holder's first child. With nothing or several things in
    // flight no drop is made.
    std::vector<std::string> held = scene.GetNodeFamily(FlightLayer).children;
    if (held.size() != 1) return;
    if (held[0].starts_with("itm_int_inventory_")) held = scene.GetNodeFamily(held[0]).children;
    if (!held.empty()) Drop(held[0], drop, [drop] { return drop; });
  });
}

// Lets go of the item, which stands at `position` for as long as its drop handler runs.
void Bot::Drop(const std::string& item, Point pointer, const std::function<Point()>& position) {
  if (!scene.Exists(item)) return;
  // A copy, since the node's drop handler is replaced below and must be put back.
  const NodeProps before = scene.Props(item);
  const auto place = [&](Point at) { scene.SetSceneProps(item, {prop::pos_x = at.x, prop::pos_y = at.y}); };
  bool wrapped = true;
  // Acts once. The second call, at the end, must not overwrite a handler that the item's own drop
  // handler may have set meanwhile.
  const auto unwrap = [&] {
    if (std::exchange(wrapped, false))
      scene.SetSceneProps(item, {prop::event_dragdrop = before.event_dragdrop});
  };
  // Stands in for the item's drop handler: it restores the real one, moves the item to the target,
  // runs the handler there and then returns the item to where it was. It refers to locals of this
  // call, so it must be off the node before Drop returns.
  const Callback drop = [&] {
    unwrap();
    place(position());
    if (before.event_dragdrop) before.event_dragdrop();
    place({before.pos_x, before.pos_y});
  };
  scene.SetSceneProps(item, {prop::event_dragdrop = drop});
  // An item with realdrag is dropped by releasing the button, any other by a second press.
  if (before.realdrag) {
    BotMouseUp(pointer);
  } else {
    BotMouseDown(pointer);
  }
  // If the press never took hold of the item, no drop has come.
  unwrap();
}

bool Bot::BotTryObjUse(const std::string& item, const std::string& place) {
  const NodeProps* props = scene.GetSceneProps(item);
  if (!props) {
    BotLog(Cat("BotTryObjUse: '", item, "' - объкт для драга не существует или Input/Drag выключен"));
    return false;
  }
  if (!props->input || !props->drag) {
    // Tries 1 to 3 for an item just wait; the fourth switches on what is missing. If both flags
    // are off, Input comes first and Drag at the next call. True is returned even so, as the drag
    // itself is left to a later step.
    if (run_.BotTryObjUse_activator[item]++ >= kTriesBeforeForcing) {
      BotLog(Cat("BotTryObjUse: '", item, "' - у объекта для драга выключен ",
                 props->input ? "Drag" : "Input", ", включаем програмно"));
      scene.SetSceneProps(item, {(props->input ? prop::drag : prop::input) = true});
    }
    return true;
  }
  if (!scene.Exists(place)) {
    BotLog(Cat("BotTryObjUse: '", place, "' - места применения не существует"));
    return false;
  }
  // Shares its streak with BotTryObjClick, so a press on the place between two drags starts the
  // count again.
  if (run_.BotClickLoggerChain.Enter(item) >= settings_.BOT_CLICKS_BEFORE_STOP) return false;
  TryObjDragDrop(item, place);
  return true;
}

bool Bot::BotTryUsePlaceClick(const std::string& place) {
  // With the default of 1 this alternates: one call presses the place, the next answers false and
  // resets the counter, which lets the caller drag the item instead.
  const bool clicked = run_.BotTryUsePlaceClickNow < settings_.BOT_USE_PLACE_CLICKS && BotTryObjClick(place);
  run_.BotTryUsePlaceClickNow = clicked ? run_.BotTryUsePlaceClickNow + 1 : 0;
  return clicked;
}

// True when the item is ready; otherwise the bar is scrolling to it.
bool Bot::BotInvObjShow(const std::string& item) {
  const bool has_slot =
      scene.GetNodeFamily("hub_int_inventory_" + GetObjectName(item)).parent == "obj_int_inventory";
  // An item asked for by the last scroll counts as ready, so the second call in a row answers true
  // without checking where the bar stands.
  if (BotIsObjDragNow(item) || !has_slot || item == run_.BotInvObjShowed) return true;
  run_.BotInvObjShowed = item;
  interface().InventoryShowObject(item);
  return false;
}

bool Bot::BotIsObjDragNow(Name name) const {
  const std::string parent = scene.GetNodeFamily(name).parent;
  // Climbs the parents, since a carried item may hang in a holder below the flight layer.
  return !parent.empty() && (parent == FlightLayer || BotIsObjDragNow(parent));
}

// Presses whatever takes presses in a place, one node a step, to shake out faults.
bool Bot::BotTryTouch() {
  std::vector<std::string> candidates;
  BotToucherGetObjs(BotGetCurrentPlace(), candidates);
  for (const std::string& name : candidates) {
    // Counted by name for the whole run. A node that refuses the click adds nothing, and the next
    // candidate is tried.
    int& touches = run_.BotTryTouch_touched[name];
    if (touches < settings_.BOT_ALL_OBJS_TOUCH &&
        BotTryObjClick(name, false, "BotTryTouch Error: >> " + name)) {
      ++touches;
      return true;
    }
  }
  return false;
}

void Bot::BotToucherGetObjs(Name parent, std::vector<std::string>& found) const {
  for (const std::string& child : scene.GetNodeFamily(parent).children) {
    // A child without input hides its whole subtree from the search.
    if (!HasInput(child) || IsGate(child)) continue;
    // Parents go in before their children, so they are touched first.
    if (scene.Props(child).event_mdown) found.push_back(child);
    BotToucherGetObjs(child, found);
  }
}

void Bot::BotStepHo() {
  if (const IntTaskPanel* panel = interface().Find(InterfaceWidget_TaskPanel)) FindOne(panel->HintTarget());
}

// A search in a close-up: its panel knows what is still to be found.
bool Bot::BotTrySmallSearch() {
  const IntTaskMiniPanel* panel = interface().Find(InterfaceWidget_TaskMiniPanel);
  const std::vector<TaskListWidget::Candidate> candidates =
      panel ? panel->HintCandidates() : std::vector<TaskListWidget::Candidate>{};
  return !candidates.empty() && FindOne(candidates.front());
}

// An object, or a pair of which one is dragged onto the other.
bool Bot::FindOne(const std::vector<std::string>& objects) {
  // In a pair, whichever can be dragged is carried to the other; if neither can, the first is
  // simply pressed.
  if (objects.size() == 2 && scene.Props(objects[0]).drag) {
    TryObjDragDrop(objects[0], objects[1]);
  } else if (objects.size() == 2 && scene.Props(objects[1]).drag) {
    TryObjDragDrop(objects[1], objects[0]);
  } else if (objects.size() == 1 || objects.size() == 2) {
    MoveAndClick(scene.GetNodePosition(objects[0]));
  } else {
    return false;
  }
  return true;
}

}  // namespace qm
