/*
 * Moves nodes along eased paths to their targets and calls back on arrival. Start records a
 * journey under a ticket, and Advance moves it by each step. When its time is up, Land makes the
 * changes that arrival brings, and Finish, run through the agenda, finds the journey by its ticket
 * and calls back. A flight to the pointer stays listed after that and follows the pointer until it
 * is stopped or loses its object.
 */
#include "platform/scene/detail/flights.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/scene/detail/curves.h"
#include "platform/scene/detail/placement.h"
#include "platform/scene/detail/tweens.h"

namespace qm::detail {
namespace {

constexpr double kCollectSeconds = 0.8;
constexpr double kToPointerSeconds = 0.1;
constexpr double kFlyBackSeconds = 0.3;
constexpr double kCollectArcHeight = 110;  // Something found is tossed up before it falls into its slot.

bool IsCollecting(FlightKind type) {
  return type == FlightKind::FlySceneToInventory || type == FlightKind::FlySceneToTaskPanel;
}

Duration FlightTime(const Flight& flight) {
  // Only collecting flights are shortened: a red_time of 0.3 leaves 0.5 s. Above 0.8 the length is
  // negative, and the object is put at its target on the first step.
  if (IsCollecting(flight.type)) return FromSeconds(kCollectSeconds - flight.red_time);
  return FromSeconds(flight.type == FlightKind::FlyInventoryToPointer ? kToPointerSeconds : kFlyBackSeconds);
}

void PutInField(Tree& tree, Node& node, Point point) {
  // The position is relative to the parent, so the field point is converted first; if that gives
  // nothing, the node stays put. MoveTo announces nothing, hence the CountMove.
  if (const auto local = node.parent ? FromField(*node.parent, point) : point) node.MoveTo(*local);
  tree.CountMove(node);
}

void SetScale(Tree& tree, Node& node, double scale) {
  node.props.scale_x = node.props.scale_y = scale;
  tree.CountMove(node);
}

}  // namespace

void Flights::Start(Flight request) {
  Journey journey{.request = std::move(request), .ticket = agenda_.NextTicket()};
  // The target is not kept: Move and Land look it up by name, so it may be replaced during the
  // flight.
  if (!journey.IsToPointer()) tree_.Expect(journey.request.toobj_name);
  if (Node* object = tree_.Expect(journey.request.obj_name)) {
    // An earlier flight lets go of the object, but still calls back.
    for (Journey& earlier : journeys_) {
      if (earlier.object.get() == object) earlier.object = nullptr;
    }
    if (journey.IsToPointer()) Lift(*object);
    journey.object = object->shared_from_this();
    // With `to` starting at the object's own place, a flight whose target is never found ends
    // where it began.
    journey.from = journey.to = FieldPosition(*object);
    journey.from_scale = object->props.scale_x;
    journey.length = FlightTime(journey.request);
  }
  // Without an object the length stays zero, so the next Advance ends the journey and its callback
  // still runs.
  journeys_.push_back(std::move(journey));
}

void Flights::Lift(Node& object) {
  Node* layer = tree_.Find(FlightLayer);
  if (!layer) return;
  // Read before Attach changes the parent, so that the object keeps its place in the field.
  const Point place = FieldPosition(object);
  tree_.Attach(object, *layer);
  PutInField(tree_, object, place);
}

// Drops the oldest match without its callback; a Finish already queued finds no such ticket and
// does nothing. An object bound for the pointer is put there at once, even from halfway.
void Flights::Stop(FlightKind type, Name obj_name) {
  const auto journey = std::ranges::find_if(journeys_, [&](const Journey& candidate) {
    return candidate.request.type == type && candidate.request.obj_name == obj_name;
  });
  if (journey == journeys_.end()) return;
  if (journey->IsToPointer() && journey->Object()) PutInField(tree_, *journey->Object(), pointer_.position());
  journeys_.erase(journey);
}

bool Flights::AnyFlies() const {
  return std::ranges::any_of(
      journeys_, [this](const Journey& journey) { return !journey.has_arrived && !IsHeld(journey); });
}

void Flights::Advance(Duration step) {
  std::erase_if(journeys_, [](const Journey& journey) { return journey.has_arrived && !journey.Object(); });
  for (Journey& journey : journeys_) {
    if (IsHeld(journey)) continue;
    journey.elapsed += step;
    Move(journey);
    if (journey.has_arrived || journey.elapsed < journey.length) continue;
    Land(journey);
    // Passes on the time since arrival: 0.35 s elapsed of 0.3 s gives 0.05 s. The ticket is
    // captured instead of the journey, because callbacks that run earlier may move or erase the
    // elements of journeys_.
    agenda_.Due(journey.elapsed - journey.length, Agenda::Rank::kAnimation, journey.ticket,
                [this, ticket = journey.ticket] { Finish(ticket); });
  }
}

void Flights::Move(Journey& journey) const {
  Node* object = journey.Object();
  if (!object) return;
  const Flight& request = journey.request;
  if (journey.IsToPointer()) {
    journey.to = pointer_.position();
  } else if (const Node* target = tree_.Find(request.toobj_name)) {
    journey.to = FieldPosition(*target);
  }
  // Lands exactly on the target, and keeps a length of zero from reaching the division below.
  if (journey.elapsed >= journey.length) return PutInField(tree_, *object, journey.to);

  const double done = Ease(kEaseBoth, Seconds(journey.elapsed) / Seconds(journey.length));
  Point place = journey.from + (journey.to - journey.from) * done;
  // The term 4 * done * (1 - done) is 0 at both ends and 1 halfway, so the object rises by 82.5 at
  // a quarter of the way and by 110 at half.
  if (IsCollecting(request.type)) place.y -= kCollectArcHeight * 4 * done * (1 - done);
  PutInField(tree_, *object, place);
  if (request.type == FlightKind::FlyPointerToInventory) {
    SetScale(tree_, *object, std::lerp(journey.from_scale, request.scale, done));
  }
}

void Flights::Land(const Journey& journey) {
  const Flight& request = journey.request;
  Node* target = tree_.Find(request.toobj_name);
  if (!target) return;
  if (request.type == FlightKind::FlySceneToInventory && request.show) SetScale(tree_, *target, 1);

  Node* object = journey.Object();
  if (request.type != FlightKind::FlyPointerToInventory || !object) return;
  tree_.Attach(*object, *target);
  // The position now counts from the target, so zero puts the object on the target's origin.
  object->MoveTo({});
  tree_.CountMove(*object);
  // A hover zoom that is still running would undo the scale.
  Tweens::Stop(*object, Channel::scale_xy);
  SetScale(tree_, *object, request.scale);
}

void Flights::Finish(Ticket ticket) {
  const auto journey = std::ranges::find(journeys_, ticket, &Journey::ticket);
  if (journey == journeys_.end()) return;
  // Taken out before the journey is erased and run last, since the callback may start or stop
  // flights and so invalidate the iterator.
  Callback end = std::exchange(journey->request.end_trig, nullptr);
  journey->has_arrived = true;
  if (!journey->IsToPointer()) journeys_.erase(journey);
  agenda_.Run(std::move(end));
}

bool Flights::IsAwaited() const {
  // Advance passes over a held flight, so waiting for one could last as long as the hold.
  return std::ranges::any_of(
      journeys_, [this](const Journey& journey) { return !journey.has_arrived && !IsHeld(journey); });
}

}  // namespace qm::detail
