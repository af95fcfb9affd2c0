/*
 * Checks that a line of script compiles into a function that makes its calls later, in order, and
 * that one flaw anywhere refuses the whole line.
 */
#include "platform/scene/verbs.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

TEST(VerbsTest, RunsCallsInOrderWithTheirArguments) {
  Verbs verbs;
  std::vector<VerbArgs> calls;
  verbs.Register("common.Go", [&](const VerbArgs& args) { calls.push_back(args); });
  const auto line = verbs.Compile(R"( common.Go('a;b', "it's", nil, {512, -3.5}, true, 0) ; common.Go(); )");
  ASSERT_TRUE(line);
  EXPECT_TRUE(calls.empty());
  (*line)();

  ASSERT_EQ(calls.size(), 2);
  const VerbArgs& args = calls[0];
  EXPECT_EQ(args.Text(0), "a;b");
  EXPECT_EQ(args.Text(1), "it's");
  EXPECT_FALSE(args.Has(2));
  EXPECT_TRUE(args.Position(3) == (Point{512, -3.5}));
  EXPECT_TRUE(args.Flag(4));
  EXPECT_FALSE(args.Flag(5));
  EXPECT_THROW(args.Number(0), std::exception);
  // The second call, `common.Go()`, passed nothing, so even index 0 has no text and throws.
  EXPECT_THROW(calls[1].Text(0), std::exception);
}

TEST(VerbsTest, RefusesAnythingElse) {
  Verbs verbs;
  verbs.Register("Go", [](const VerbArgs&) {});
  // Only `Go` is registered, so the unknown `Stay` spoils its line although the call before it is
  // good.
  for (const char* line : {"", ";", "Go", "Go(", "Go('a)", "Go(1 2)", "Go(1,)", "Go(yard)", "Go({1})",
                           "Go(nan)", "Go() Go()", "Go(); Stay()", "Go(Go())"}) {
    EXPECT_FALSE(verbs.Compile(line)) << line;
  }
}

}  // namespace
}  // namespace qm
