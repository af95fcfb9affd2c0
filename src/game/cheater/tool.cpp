/*
 * Supplies the tools with the steps they share: creating and binding nodes, running timers,
 * logging, and checking which kind of designer is at work.
 */
#include "game/cheater/tool.h"

#include "platform/host.h"

namespace qm {
namespace {

// The configuration is read only on a development host; elsewhere both roles are false.
bool HasMarker(const Host& host, std::string_view role) {
  return host.dev.IsDevHost() && host.config.ReadConfigValue("dev.marker") == role;
}

}  // namespace

void Tool::LogTrace(std::string_view text) const { HostLog(Cat(Config::LocalTimeText(), " ", text)); }

bool Tool::IsLdCheater() const { return HasMarker(host, "level"); }
bool Tool::IsSoundCheater() const { return HasMarker(host, "sound"); }

void Tool::Create(Name node, NodeKind kind, Name parent, const std::vector<Setting>& settings) const {
  scene.CreateSceneNode(node, kind);
  // Set before the node gets its parent, so it joins the tree already configured.
  scene.SetSceneProps(node, settings);
  scene.SetNodeParent(node, parent);
}

void Tool::SetShown(Name node, bool shown) const {
  scene.SetSceneProps(node, {prop::visible = shown, prop::input = shown});
}

void Tool::StartTimer(Name timer, double seconds, Callback end) const {
  scene.SetSceneProps(timer, {prop::time = seconds, prop::endtrig = std::move(end), prop::playing = true});
}

void Tool::BindButton(const std::string& node, Callback press, double resting_red) const {
  // Builds one handler for each direction. They outlive this call, so the node's name is captured
  // by copy.
  const auto look = [this, node](Cursor cursor, double red) {
    return [this, node, cursor, red] {
      SelectPointerImage(cursor);
      scene.SetSceneProps(node, {prop::color_r = red});
    };
  };
  OnPress(node, std::move(press));
  OnHover(node, look(CURSOR_HAND, 0), look(CURSOR_DEFAULT, resting_red));
}

}  // namespace qm
