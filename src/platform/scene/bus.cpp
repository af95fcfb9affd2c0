/*
 * Keeps weak references to handlers that their subscriptions own. Dropping a subscription leaves
 * an expired entry, which delivery skips and the next Add sweeps out.
 */
#include "platform/scene/bus.h"

namespace qm {

Subscription Bus::Add(std::type_index type, Subscription::Handler handler) {
  std::erase_if(subscribers_, [](const Subscriber& subscriber) { return subscriber.handler.expired(); });
  auto shared = std::make_shared<Subscription::Handler>(std::move(handler));
  subscribers_.push_back({type, shared});
  return Subscription(std::move(shared));
}

void Bus::Deliver(std::type_index type, const void* message) {
  // Handlers subscribe and unsubscribe while they run, so walk a snapshot.
  std::vector<std::weak_ptr<Subscription::Handler>> due;
  for (const Subscriber& subscriber : subscribers_) {
    if (subscriber.type == type) due.push_back(subscriber.handler);
  }
  for (const auto& weak : due) {
    // The lock keeps a handler alive through its own call, even if it drops its subscription.
    if (const auto handler = weak.lock()) (*handler)(message);
  }
}

}  // namespace qm
