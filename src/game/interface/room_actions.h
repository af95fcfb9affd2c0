// How a widget hands over to the room on screen when it has brought one of the room's events about.
#pragma once

#include "game/shared/place.h"
#include "game/shared/room.h"

namespace qm {

// What a place with a magnifier find or a counted search also derives from.
struct RoomActions {
  NameMap<Callback> actions;  // By event.
};

// Empty when the place on screen has none for the event.
inline Callback FindRoomAction(const Module& caller, Name event) {
  const auto* place = dynamic_cast<const RoomActions*>(caller.room().CurrentPlace());
  if (!place) return {};
  const auto found = place->actions.find(event);
  return found == place->actions.end() ? Callback() : found->second;
}

}  // namespace qm
