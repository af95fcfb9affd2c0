/*
 * Mounts one scene folder with verbs that do nothing and puts the chosen nodes on show. The
 * constructor works in a fixed order: verbs and string tables, the folder, the nodes, the
 * settings, the plays. Show, Set and Play pass a node's name to Require before they change it, so
 * a misspelt one ends in an exception. Once built, the scene can be overlaid with frames, whose
 * presence HasArea decides and whose colour FindReach decides.
 */
#include "playtest/scene_viewer.h"

#include <stdexcept>

#include "platform/assets/assets.h"
#include "platform/host.h"
#include "platform/messages.h"
#include "playtest/prop_text.h"
#include "playtest/reach.h"

namespace qm {
namespace {

constexpr std::string_view kStringTables[] = {"assets/strings", "assets/strings_ce", "assets/strings_scr"};

constexpr std::string_view kLinePicture = "assets/playtest/line";
constexpr double kLineWidth = 2;
constexpr double kLabelSize = 12;

}  // namespace

void RegisterSceneFileVerbs(Verbs& verbs) {
  for (const std::string_view verb :
       {"Goto", "GotoRm", "GotoHo", "GotoMg", "GotoZz", "GateMouseEnter", "GateMouseLeave", "PopupShow"}) {
    verbs.Register(verb, [](const VerbArgs&) {});
  }
}

SceneViewer::SceneViewer(Host& host, const SceneView& view)
    : host_(host), scene_(host.assets, host.bus, host.diagnostics) {
  RegisterSceneFileVerbs(verbs_);
  for (const std::string_view table : kStringTables) host.assets.LoadStringTable(table);

  std::string folder = view.folder;
  // Drops one closing slash, so "assets/playtest/" mounts as "assets/playtest".
  if (folder.ends_with('/')) folder.pop_back();
  if (!host.assets.MountModule(scene_, verbs_, folder)) throw std::runtime_error("Cannot load " + folder);

  // Show forces visible, active, input and alp, so the settings come after it to have the last
  // word: an alp of 0.5 would otherwise be set back to 1. Play forces visible, active and alp once
  // more, over any setting for the same node.
  Show(view.node);
  for (const std::string& setting : view.settings) Set(setting);
  for (const std::string& play : view.plays) Play(play);
}

void SceneViewer::Close() {
  host_.bus.BusSend(AppClosingEvent{});
  host_.StoreSettings();
}

// The nodes are joined by "+", back to front.
void SceneViewer::Show(const std::string& nodes) {
  // For "rm_crater+zz_plane", plus is 9: rm_crater is shown now and zz_plane by the call at the
  // end. Without a plus, substr takes the whole text.
  const std::size_t plus = nodes.find('+');
  const std::string node = nodes.substr(0, plus);
  Require(node);
  scene_.SetNodeParent(node, LevelContentRoot);
  scene_.SetSceneProps(node, {prop::visible = true, prop::active = true, prop::input = true, prop::alp = 1});
  if (node.starts_with("zz_") || node.starts_with("deploy_")) {
    scene_.SetSceneProps(node, {prop::pos_x = kFieldCentre.x, prop::pos_y = kFieldCentre.y});
  }
  if (plus != std::string::npos) Show(nodes.substr(plus + 1));
}

void SceneViewer::Set(const std::string& setting) {
  const std::size_t equals = setting.find('=');
  // Searches backwards from the equals sign, so that a dot in the value does not count:
  // "obj_lock.pos_x=1.5" parts into obj_lock, pos_x and 1.5.
  const std::size_t dot = setting.rfind('.', equals);
  if (equals == std::string::npos || dot == std::string::npos) {
    throw std::runtime_error("Expected node.key=value: " + setting);
  }
  const std::string node = setting.substr(0, dot);
  Require(node);
  scene_.SetSceneProps(node,
                       {ParseSetting(setting.substr(dot + 1, equals - dot - 1), setting.substr(equals + 1))});
}

void SceneViewer::Play(const std::string& play) {
  const std::size_t colon = play.find(':');
  const std::string node = play.substr(0, colon);
  Require(node);
  scene_.SetSceneProps(node, {prop::visible = true, prop::active = true, prop::alp = 1});
  if (colon == std::string::npos) {
    scene_.SetSceneProps(node, {prop::frame = 0, prop::playing = true});
  } else {
    scene_.PlayClip(node, play.substr(colon + 1));
  }
}

void SceneViewer::Require(const std::string& node) const {
  if (!scene_.Exists(node)) throw std::runtime_error("There is no node " + node);
}

void SceneViewer::OutlineAreas() { OutlineAreasBelow(std::string(LevelContentRoot)); }

void SceneViewer::OutlineAreasBelow(const std::string& node) {
  // Children are visited before the checks below, so a node that gets no frame itself does not
  // hide theirs.
  for (const std::string& child : scene_.GetNodeFamily(node).children) OutlineAreasBelow(child);
  const std::optional<Rect> area = scene_.FieldBounds(node);
  if (!area || !HasArea(scene_.Props(node))) return;

  // Green when FindReach finds a point to press, red when it finds none.
  const bool reachable = FindReach(scene_, node, host_.display.VisibleField()).point.has_value();
  const Color colour = reachable ? Color{0.2, 1, 0.2} : Color{1, 0.25, 0.25};
  int count = 0;
  const auto add = [&](NodeKind kind, Point position, std::initializer_list<Setting> settings) {
    const std::string name = "outline " + std::to_string(++count) + " of " + node;
    scene_.CreateSceneNode(name, kind);
    scene_.SetNodeParent(name, FlightLayer);
    scene_.SetSceneProps(name, {prop::pos_x = position.x, prop::pos_y = position.y, prop::color_r = colour.r,
                                prop::color_g = colour.g, prop::color_b = colour.b});
    scene_.SetSceneProps(name, settings);
  };
  const auto fill = [&](Point centre, double width, double height) {
    add(NodeKind::spr, centre, {prop::res = kLinePicture, prop::scale_x = width, prop::scale_y = height});
  };

  const Point centre = area->Centre();
  // An area at 100, 50 of 40 by 20 has its centre at 120, 60: two bars 40 wide at y 50 and 70,
  // then two bars 20 high at x 100 and 140.
  for (const double y : {area->y, area->y + area->h}) fill({centre.x, y}, area->w, kLineWidth);
  for (const double x : {area->x, area->x + area->w}) fill({x, centre.y}, kLineWidth, area->h);
  fill(scene_.GetNodePosition(node), 3 * kLineWidth, 3 * kLineWidth);  // Where a hint would point.
  add(NodeKind::text, {centre.x, area->y + kLabelSize},
      {prop::disprawtext = true, prop::text = node, prop::fontsize = kLabelSize,
       prop::display_outline = true});
}

}  // namespace qm
