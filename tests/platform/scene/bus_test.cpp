/*
 * Checks that one bus delivers messages by type and in order of subscription, even while a handler
 * sends and unsubscribes.
 */
#include "platform/scene/bus.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

TEST(BusTest, DeliversInOrderWhileHandlersSendAndUnsubscribe) {
  Bus bus;
  std::string heard;
  Subscription first;
  Subscription second;
  first = bus.BusSubscribe<int>([&] {
    first.BusUnsubscribe();
    second.BusUnsubscribe();
    // This send is delivered before it returns, so 'b' lands ahead of 'c'.
    bus.BusSend('b');
    heard += 'c';
  });
  second = bus.BusSubscribe<int>([&] { heard += '!'; });
  const Subscription third = bus.BusSubscribe<int>([&](int number) { heard += std::to_string(number); });
  const Subscription letters = bus.BusSubscribe<char>([&](char letter) { heard += letter; });
  bus.BusSend(1);
  bus.BusSend(2);
  EXPECT_EQ(heard, "bc12");
}

}  // namespace
}  // namespace qm
