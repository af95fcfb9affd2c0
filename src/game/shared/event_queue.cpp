#include "game/shared/event_queue.h"

#include <utility>

#include "game/shared/room.h"
#include "game/shared/subroom.h"

namespace qm {

void EventQueue::Add(Name event, Callback handler, Name place) {
  if (handler) subscribers_[std::string(event)].push_back({std::string(place), std::move(handler)});
}

void EventQueue::Call(Name event, Name place) {
  AddSubscribersToQueue(event);
  if (!place.empty()) {
    CallRoomEventHandlers(place);
    return;
  }
  // A copy: a handler may close the close-up that it runs for.
  for (const std::string& close_up : std::vector(subroom().GetListSubRoom())) CallRoomEventHandlers(close_up);
  CallRoomEventHandlers(room().GetCurrent());
}

void EventQueue::AddSubscribersToQueue(Name event) {
  const auto found = subscribers_.find(event);
  if (found == subscribers_.end()) return;
  for (Record& record : found->second) {
    if (!std::exchange(record.waiting, true)) event_queue_.push_back(&record);
  }
}

void EventQueue::CallRoomEventHandlers(Name place) {
  const std::string room(place);
  for (std::size_t i = 0; i < event_queue_.size();) {
    Record& record = *event_queue_[i];
    if (record.room != room && record.room != kInstant) {
      ++i;
      continue;
    }
    event_queue_.erase(event_queue_.begin() + static_cast<std::ptrdiff_t>(i));
    record.waiting = false;
    record.func();
    // A drain that the handler started may have taken records from before this position.
    i = 0;
  }
}

}  // namespace qm
