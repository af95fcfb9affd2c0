// Flies a node to another node or to the pointer, chasing wherever that is by now.
#pragma once

#include <vector>

#include "platform/scene/detail/agenda.h"
#include "platform/scene/detail/pointer.h"
#include "platform/scene/detail/tree.h"

namespace qm::detail {

class Flights {
 public:
  Flights(Tree& tree, Agenda& agenda, const Pointer& pointer)
      : tree_(tree), agenda_(agenda), pointer_(pointer) {}

  void Start(Flight request);
  void Stop(FlightKind type, Name obj_name);
  void Advance(Duration step);
  bool IsAwaited() const;
  // Whether one is on its way; one that has reached the pointer moves only with it.
  bool AnyFlies() const;

 private:
  struct Journey {
    Node* Object() const { return object && !object->destroyed ? object.get() : nullptr; }
    bool IsToPointer() const { return request.type == FlightKind::FlyInventoryToPointer; }

    Flight request;
    NodePtr object;
    Ticket ticket = 0;
    Point from;  // In the field, as is `to`: the place where the target was last seen.
    Point to;
    double from_scale = 1;
    Duration length{};
    Duration elapsed{};
    bool has_arrived = false;  // Only a flight to the pointer goes on after that.
  };

  bool IsHeld(const Journey& journey) const { return journey.Object() && tree_.IsHeld(*journey.Object()); }
  void Lift(Node& object);
  void Move(Journey& journey) const;
  void Land(const Journey& journey);
  void Finish(Ticket ticket);

  Tree& tree_;
  Agenda& agenda_;
  const Pointer& pointer_;
  std::vector<Journey> journeys_;
};

}  // namespace qm::detail
