// A scene over made-up assets, with a journal of the callbacks that ran.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/base/diagnostics.h"
#include "platform/messages.h"
#include "platform/scene/bus.h"
#include "platform/scene/description.h"
#include "platform/scene/resources.h"
#include "platform/scene/scene.h"

namespace qm {

using namespace std::chrono_literals;
using Lines = std::vector<std::string>;

inline void PrintTo(Point p, std::ostream* out) { *out << p.x << "," << p.y; }
inline void PrintTo(Rect r, std::ostream* out) { *out << r.x << "," << r.y << " " << r.w << "x" << r.h; }

// Every picture is 100 x 50, a byte of text is 10 x 20, and every effect is a burst of three.
class FakeResources : public SceneResources {
 public:
  std::optional<Rect> PictureBounds(const std::string&) override { return Rect{0, 0, 100, 50}; }
  std::vector<Point> OpaquePoints(const std::string&) override { return {{7, 9}}; }
  Size TextSize(const NodeProps& text) override { return {10.0 * text.text.size(), 20}; }
  const Effect* FindEffect(const std::string&) override { return &burst_; }

 private:
  Effect burst_{.res = "spark", .burst = 3};
};

class SceneTest : public testing::Test {
 protected:
  void Add(const NodeDescription& node, Name parent = LevelContentRoot) {
    scene.AddNodes(node);
    scene.SetNodeParent(node.name, parent);
  }

  void Add(NodeKind kind, const std::string& name, std::vector<Setting> settings = {},
           Name parent = LevelContentRoot) {
    Add({kind, name, std::move(settings)}, parent);
  }

  // Its clip "open" takes a second to move "<name>_lid" from x 10 to x 110; "spin" loops.
  static NodeDescription Box(const std::string& name, std::vector<Setting> settings = {}) {
    const NodeDescription lid{
        .kind = NodeKind::spr,
        .name = name + "_lid",
        .settings = {prop::res = "lid", prop::pos_x = 10},
        .tracks = {{.keys = {{0, 0}, {1, 100}}},
                   {.clip = "spin", .channel = TrackChannel::ang, .keys = {{0, 0}, {2, 4}}}}};
    return {.kind = NodeKind::anim,
            .name = name,
            .settings = std::move(settings),
            .clips = {{.name = "open", .length = 1}, {.name = "spin", .length = 2, .loop = true}},
            .children = {lid}};
  }

  void Fade(Name name, double seconds, Callback end) {
    scene.TweenProperty(name, Channel::alp, {{0, kLinear, 1}, {seconds, kLinear, 0}}, std::move(end));
  }

  void Click(Point position) {
    scene.InjectPointerEvent(position, PointerEvent::kPress);
    scene.InjectPointerEvent(position, PointerEvent::kRelease);
  }

  Callback Note(std::string line) {
    return [this, line = std::move(line)] { journal.push_back(line); };
  }
  // What was noted since the last call.
  Lines Noted() { return std::exchange(journal, {}); }
  Lines Tick(Duration step) {
    scene.Tick(step);
    return Noted();
  }

  Lines journal;
  FakeResources resources;
  Bus bus;
  Diagnostics diagnostics;
  Scene scene{resources, bus, diagnostics};
};

}  // namespace qm
