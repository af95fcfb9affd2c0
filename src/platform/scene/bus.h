// The message bus. A message is a struct; delivery is synchronous, re-entrant and in subscription order.
#pragma once

#include <functional>
#include <memory>
#include <typeindex>
#include <vector>

namespace qm {

// Keeps a handler subscribed. Dropping or replacing it unsubscribes, which is safe during delivery.
class [[nodiscard]] Subscription {
 public:
  Subscription() = default;
  Subscription(Subscription&&) = default;
  Subscription& operator=(Subscription&&) = default;

  void BusUnsubscribe() { handler_.reset(); }

 private:
  friend class Bus;
  using Handler = std::function<void(const void* message)>;
  explicit Subscription(std::shared_ptr<Handler> handler) : handler_(std::move(handler)) {}

  std::shared_ptr<Handler> handler_;
};

class Bus {
 public:
  // The handler takes the message, or nothing.
  template <class Message, class Handler>
  Subscription BusSubscribe(Handler handler) {
    return Add(typeid(Message), [handler = std::move(handler)]([[maybe_unused]] const void* message) {
      if constexpr (std::is_invocable_v<Handler>) {
        handler();
      } else {
        handler(*static_cast<const Message*>(message));
      }
    });
  }

  template <class Message>
  void BusSend(const Message& message) {
    Deliver(typeid(Message), &message);
  }

 private:
  struct Subscriber {
    std::type_index type;
    std::weak_ptr<Subscription::Handler> handler;
  };

  Subscription Add(std::type_index type, Subscription::Handler handler);
  void Deliver(std::type_index type, const void* message);

  std::vector<Subscriber> subscribers_;
};

}  // namespace qm
