// What each progress event changes in the world. A handler runs at once if its place is on screen, and
// otherwise waits until the player enters it; queuing every done event is also how a saved game is rebuilt.
#pragma once

#include <deque>

#include "game/shared/module.h"

namespace qm {

class EventQueue : public Module {
 public:
  using Module::Module;

  // These two are every module's AddSubscriber and CallEventHandler.
  void Add(Name event, Callback handler, Name place);
  void Call(Name event, Name place);
  // Queues the event's records, but for those already waiting, and runs nothing.
  void AddSubscribersToQueue(Name event);
  // Runs the waiting records of this place and the instant ones, in queue order.
  void CallRoomEventHandlers(Name place);

 private:
  struct Record {
    std::string room;
    Callback func;
    bool waiting = false;
  };

  NameMap<std::deque<Record>> subscribers_;  // A deque, so that a record never moves.
  std::vector<Record*> event_queue_;
};

}  // namespace qm
