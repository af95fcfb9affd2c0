#include "platform/scene/scene.h"

#include <utility>

#include "platform/base/diagnostics.h"
#include "platform/base/utf8.h"
#include "platform/scene/detail/drawing.h"
#include "platform/scene/detail/engine.h"
#include "platform/scene/detail/grid.h"
#include "platform/scene/detail/placement.h"

namespace qm {

using detail::Node;

namespace {

constexpr std::chrono::milliseconds kCaretBlink{530};
// Hints that nobody takes, as without a window, go no further.
constexpr std::size_t kHintsKept = 16;

}  // namespace

Scene::Scene(SceneResources& resources, Bus& bus, Diagnostics& diagnostics)
    : engine_(std::make_unique<detail::Engine>(resources, bus, diagnostics)) {}

Scene::~Scene() = default;

// The tree.

void Scene::AddNodes(const NodeDescription& description) { engine_->Build(description); }

void Scene::CreateSceneNode(Name name, NodeKind kind) { engine_->Create(name, kind); }

void Scene::DuplicateNode(Name name, std::string_view suffix, bool deep, Name parent) {
  if (const Node* node = engine_->tree.Expect(name))
    SetNodeParent(engine_->Copy(*node, suffix, deep).name, parent);
}

void Scene::DestroySceneNode(Name name) {
  if (Node* node = engine_->tree.Expect(name)) engine_->tree.Destroy(*node);
}

void Scene::SetNodeParent(Name name, Name parent) {
  Node* node = engine_->tree.Expect(name);
  Node* above = engine_->tree.Expect(parent);
  if (!node || !above) return;
  engine_->tree.Attach(*node, *above);
  engine_->poser.FollowTag(*node);
}

void Scene::ClearNodeParent(Name name) {
  if (Node* node = engine_->tree.Expect(name)) engine_->tree.Detach(*node);
}

NodeFamily Scene::GetNodeFamily(Name name) const {
  NodeFamily family;
  if (const Node* node = engine_->tree.Find(name)) {
    if (node->parent) family.parent = node->parent->name;
    for (const Node* child : node->children) family.children.push_back(child->name);
  }
  return family;
}

bool Scene::Exists(Name name) const { return engine_->tree.Find(name) != nullptr; }

bool Scene::IsShown(Name name) const {
  const Node* node = engine_->tree.Find(name);
  return node && engine_->tree.IsShown(*node);
}

// Properties.

void Scene::SetSceneProps(Name name, std::initializer_list<Setting> settings) {
  if (Node* node = engine_->tree.Expect(name)) engine_->Write(*node, settings);
}

void Scene::SetSceneProps(Name name, const std::vector<Setting>& settings) {
  if (Node* node = engine_->tree.Expect(name)) engine_->Write(*node, settings);
}

void Scene::SetScenePropsBatch(std::initializer_list<NodeSettings> nodes) {
  for (const auto& [name, settings] : nodes) SetSceneProps(name, settings);
}

const NodeProps* Scene::GetSceneProps(Name name) const {
  const Node* node = engine_->tree.Find(name);
  return node ? &node->props : nullptr;
}

const NodeProps& Scene::Props(Name name) const {
  static const NodeProps kDefaults;
  const Node* node = engine_->tree.Expect(name);
  return node ? node->props : kDefaults;
}

Size Scene::DrawSize(Name name) const {
  const Node* node = engine_->tree.Expect(name);
  if (!node) return {};
  const Rect box = engine_->shapes.ContentBox(*node).value_or(Rect{});
  return {box.w, box.h};
}

void Scene::SetGridPoints(Name grid, const std::vector<GridPoint>& points) {
  const Node* node = engine_->tree.Expect(grid);
  if (!node || !node->grid) return;
  detail::SetPoints(*node->grid, points);
  engine_->tree.CountChange();
}

// Geometry.

Point Scene::GetNodePosition(Name name, Name reference) const {
  const Node* node = engine_->tree.Expect(name);
  if (!node) return {};
  const Node* frame = engine_->tree.Expect(reference);
  return frame ? PositionIn(*node, *frame) : FieldPosition(*node);
}

std::optional<Rect> Scene::FieldBounds(Name name) const {
  const Node* node = engine_->tree.Find(name);
  return node ? engine_->shapes.FieldBounds(*node) : std::nullopt;
}

bool Scene::NodesOverlap(Name a, Name b) const {
  if (!Exists(a) || !Exists(b)) return false;
  const auto bounds = [this](Name name) {
    const Point origin = GetNodePosition(name);
    return FieldBounds(name).value_or(Rect{origin.x, origin.y});
  };
  return detail::Touch(bounds(a), bounds(b));
}

bool Scene::DropHitTest(Name item, Name target) const {
  const Node* dropped = engine_->tree.Find(item);
  const Node* place = engine_->tree.Find(target);
  return dropped && place && engine_->hit_test.IsDroppedOn(*dropped, *place);
}

// Time.

void Scene::Tick(Duration step) { engine_->Tick(step); }

void Scene::FreezeLevel(bool frozen) { engine_->tree.Freeze(frozen); }

void Scene::TweenProperty(Name name, Channel channel, std::vector<Keyframe> keys, Callback end,
                          TweenMode mode) {
  if (Node* node = engine_->tree.Expect(name)) {
    engine_->tweens.Start(*node, channel, std::move(keys), std::move(end), mode);
  } else if (!mode.loop) {
    engine_->agenda.Defer(std::move(end));
  }
}

void Scene::StopTween(Name name, Channel channel) {
  if (Node* node = engine_->tree.Expect(name)) detail::Tweens::Stop(*node, channel);
}

void Scene::PlayClip(Name name, std::string_view clip, Callback end) {
  Node* node = engine_->tree.Expect(name);
  if (node && node->playback) return engine_->clips.Play(*node, clip, std::move(end));
  if (node) engine_->diagnostics.ContentFault("not an animation", name);
  engine_->agenda.Defer(std::move(end));
}

void Scene::StopClip(Name name) {
  Node* node = engine_->tree.Expect(name);
  if (node && node->playback) engine_->clips.Stop(*node);
}

void Scene::PlayMovie(Name name, Callback end) { PlayClip(name, {}, std::move(end)); }

void Scene::PauseMovie(Name name, bool paused) {
  const Node* node = engine_->tree.Expect(name);
  if (node && node->playback) node->playback->paused = paused;
}

void Scene::StopMovie(Name name) { StopClip(name); }

void Scene::StartEmitter(Name name) {
  Node* node = engine_->tree.Expect(name);
  if (node && node->emitter) engine_->particles.Restart(*node);
}

void Scene::SetEmitterMask(Name emitter, Name mask) {
  const Node* node = engine_->tree.Expect(emitter);
  Node* picture = engine_->tree.Expect(mask);
  if (node && node->emitter && picture) detail::Particles::SetMask(*node->emitter, *picture);
}

void Scene::FlyItemCommand(Flight flight) { engine_->flights.Start(std::move(flight)); }

void Scene::StopFlightCommand(FlightKind type, Name obj_name) { engine_->flights.Stop(type, obj_name); }

bool Scene::IsAnimating() const {
  return engine_->agenda.HasDeferred() || engine_->flights.IsAwaited() || engine_->tweens.IsAwaited() ||
         engine_->clips.IsAwaited();
}

std::optional<Duration> Scene::NextChange() {
  std::optional<Duration> soonest = engine_->NextChange();
  if (engine_->hit_test.FocusedEntry()) {
    const Duration blink = kCaretBlink - engine_->agenda.now() % kCaretBlink;
    soonest = std::min(soonest.value_or(blink), blink);
  }
  return soonest;
}

// Input.

void Scene::InjectPointerEvent(Point position, PointerEvent event) {
  engine_->pointer.Handle(position, event);
}

Point Scene::PointerFieldPos() const { return engine_->pointer.position(); }

std::string Scene::NodeAt(Point position) const {
  const auto hits = engine_->hit_test.NodesAt(position);
  return hits.empty() ? "" : hits.back()->name;
}

void Scene::BeginNodeDrag(Name name) {
  Node* node = engine_->tree.Expect(name);
  if (node && !engine_->drags_suppressed) engine_->pointer.BeginDrag(*node);
}

void Scene::EndNodeDrag(Name name) {
  const Node* node = engine_->tree.Expect(name);
  if (node && node == engine_->pointer.Dragged()) engine_->pointer.Drop();
}

void Scene::FollowPointer(Name name, bool follows, std::optional<Rect> within) {
  if (Node* node = engine_->tree.Expect(name)) engine_->pointer.Follow(*node, follows, within);
}

std::string Scene::DraggedNode() const {
  const Node* node = engine_->pointer.Dragged();
  return node ? node->name : "";
}

void Scene::SuppressDrags(bool suppressed) { engine_->drags_suppressed = suppressed; }

bool Scene::TypeText(std::string_view utf8) {
  const Node* entry = engine_->hit_test.FocusedEntry();
  if (!entry) return false;
  SetSceneProps(entry->name, {prop::text = WithTyped(entry->props.text, utf8, entry->props.maxlength)});
  return true;
}

bool Scene::TypeKey(EditKey key) {
  const Node* entry = engine_->hit_test.FocusedEntry();
  if (!entry) return false;
  if (key == EditKey::kEnter) {
    engine_->agenda.Run(entry->props.trg_enter);
  } else {
    SetSceneProps(entry->name, {prop::text = WithoutLastCharacter(entry->props.text)});
  }
  return true;
}

void Scene::Draw(Painter& painter) const {
  const bool caret_is_lit = engine_->agenda.now() / kCaretBlink % 2 == 0;
  detail::Drawing(engine_->shapes, painter, caret_is_lit ? engine_->hit_test.FocusedEntry() : nullptr)
      .Draw(engine_->tree.origin(), {});
}

void Scene::DrawNamed(Painter& painter, const std::function<void(const std::string&)>& naming) const {
  detail::Drawing drawing(engine_->shapes, painter, nullptr);
  drawing.NameEach(&naming);
  drawing.Draw(engine_->tree.origin(), {});
}

void Scene::PreparePictures(Name name, std::optional<Point> at, bool grows, bool lasting) {
  const Node* node = engine_->tree.Find(name);
  if (!node) return;
  std::vector<PictureHint>& hints = engine_->picture_hints;
  std::erase_if(hints, [&](const PictureHint& hint) { return hint.name == name; });
  if (hints.size() == kHintsKept) hints.erase(hints.begin());
  hints.push_back(
      {std::string(name), at.value_or(Point{node->props.pos_x, node->props.pos_y}), grows, lasting});
}

std::vector<PictureHint> Scene::TakePictureHints() { return std::exchange(engine_->picture_hints, {}); }

void Scene::SetPicturesReadying(std::vector<std::string> names) {
  engine_->pictures_watched = true;
  engine_->pictures_readying = std::move(names);
}

bool Scene::PicturesWatched() const { return engine_->pictures_watched; }

void Scene::WhenPicturesReady(Name name, Duration longest, Callback then) {
  WhenPicturesReady(std::vector{std::string(name)}, longest, std::move(then));
}

void Scene::WhenPicturesReady(std::vector<std::string> names, Duration longest, Callback then) {
  if (!engine_->PicturesPending(names)) return engine_->agenda.Run(std::move(then));
  engine_->picture_waits.push_back({std::move(names), engine_->agenda.now() + longest, std::move(then)});
}

void Scene::DrawHinted(const PictureHint& hint, Painter& painter) const {
  const Node* node = engine_->tree.Find(hint.name);
  if (!node) return;
  // Upright at the point. What grows is readied at the full size it ends at; anything else at its own
  // stretch, as a black stretched over the screen is drawn, unless it is shrunk to nothing now.
  const NodeProps& props = node->props;
  const bool stretched = !hint.grows && props.scale_x != 0 && props.scale_y != 0;
  detail::Drawing(engine_->shapes, painter, nullptr)
      .DrawAsShown(*node,
                   {.xx = stretched ? props.scale_x : 1,
                    .yy = stretched ? props.scale_y : 1,
                    .x0 = hint.at.x,
                    .y0 = hint.at.y},
                   hint.lasting);
}

}  // namespace qm
