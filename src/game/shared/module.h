// The base of everything that lives in a level: core services, game rules, widgets and places.
// It gives each of them the others (include the header of the one you use) and the calls that all of them
// make.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/shared/cursor.h"
#include "game/shared/names.h"
#include "game/shared/profile_data.h"
#include "platform/scene/bus.h"
#include "platform/scene/scene.h"

namespace qm {

class Host;
class Level;
class Random;

// The place of a subscriber that runs at the next drain, whatever is on screen.
inline constexpr Name kInstant = "instant";

// The events that the phone builds report.
enum Analytics {
  kAnalyticsSceneBegun = 11,
  kAnalyticsSceneEnded = 12,
  kAnalyticsPlaceOpened = 13,
  kAnalyticsSearchWon = 14,
  kAnalyticsPuzzleWon = 15,
  kAnalyticsItemTaken = 16,
  kAnalyticsGuideOpened = 17,
  kAnalyticsKeyTaskRead = 18,
  kAnalyticsHintPressed = 19,
};

// X(class, accessor) for each service of a level, in the order in which they are initialised.
// clang-format off
#define QM_LEVEL_SERVICES(X) \
  /* The core. */ \
  X(Common, common) \
  X(EventQueue, event_queue) \
  X(RoomManager, room) \
  X(Subroom, subroom) \
  X(StartUp, start_up) \
  X(Interface, interface) \
  X(DialogWindows, dialog) \
  /* The game rules, `common_impl`. */ \
  X(Port, port) \
  X(GateGlow, gate_glow) \
  X(Progress, progress) \
  X(Audio, audio) \
  X(Timers, timers) \
  X(Remarks, remarks) \
  X(Notes, notes) \
  X(ItemUse, item_use) \
  X(Gates, gates) \
  X(GameModes, game_modes) \
  X(Hints, hints) \
  X(HintEffects, hint_effects) \
  X(HudActions, hud_actions) \
  X(MiniGames, mini_games) \
  X(HiddenObjects, hidden_objects) \
  X(ItemViews, item_views) \
  X(MapState, map_state) \
  X(Tutorial, tutorial) \
  X(CharacterDialogue, dialogue) \
  X(Achievements, achievements) \
  X(Collectibles, collectibles) \
  X(BonusRooms, bonus_rooms)
// clang-format on

#define QM_DECLARE(Class, accessor) class Class;
QM_LEVEL_SERVICES(QM_DECLARE)
#undef QM_DECLARE

class Module {
 public:
  explicit Module(Level& level);
  Module(const Module&) = delete;
  Module& operator=(const Module&) = delete;
  virtual ~Module();

  // Binds, subscribes and registers. By then all the services of the level exist.
  virtual void Init() {}

  Level& level;
  Host& host;
  Bus& bus;
  Random& random;
  Scene& scene;
  ProfileData& profile_data;

  // Not to be called from a service's constructor: the others may not exist yet.
#define QM_ACCESSOR(Class, accessor) Class& accessor() const;
  QM_LEVEL_SERVICES(QM_ACCESSOR)
#undef QM_ACCESSOR

  // Progress. Marking an event runs no handler: follow it with CallEventHandler.
  void SetEventDone(Name event) const;
  bool IsEventDone(Name event) const;
  void SetEventStart(Name event) const;
  bool IsEventStart(Name event) const;
  // The event's entry in the current set. An event without a quest row is a content fault.
  ProgressEntry& Entry(Name event) const;
  void AddSubscriber(Name event, Callback handler, Name place = kInstant) const;
  // With a place, drains the queue for it alone; otherwise for the open close-ups and the room shown.
  void CallEventHandler(Name event, Name place = {}) const;

  // The input locks are switches, not counters.
  void Lock(bool locked) const;
  void CustomLock(bool locked, Name lock) const;
  // The call is dropped with `parent`, and replaced by a later one that names the same `timer`.
  void DelayFunc(double seconds, Callback end, Name parent = {}, Name timer = {}) const;
  // A one-shot effect, by its path below "assets/levels/".
  void PlaySfx(std::string_view path) const;
  void ShowBbt(std::string_view text_id) const;
  void GotoRoom(Name room) const;
  // Hover help of places, which some game modes withhold.
  void SetCursor(Cursor cursor) const;
  // The pointer of widgets and windows, in every game mode.
  void SelectPointerImage(Cursor cursor) const;
  // Sent on phones and tablets only.
  void ReportAnalytics(int event, std::string_view name = {}, std::string_view answer = {}) const;
  void HostLog(std::string_view line) const;

  void OnPress(Name node, Callback handler) const;
  void OnHover(Name node, Callback enter, Callback leave) const;
  // Shows this cursor over the node, as SetCursor does.
  void HoverCursor(Name node, Cursor cursor) const;
  // Sets `active`, `visible` and `input` together.
  void SetLive(Name node, bool live) const;
  // Tweens `alp` between two values, or from its present value.
  void Fade(Name node, double from, double to, double seconds, Callback end = {},
            Curve curve = kLinear) const;
  void FadeTo(Name node, double to, double seconds, Callback end = {}, Curve curve = kLinear) const;
  // The same at a steady pace: a whole fade would take `full_seconds`, a part of one that much less.
  void FadeAtPace(Name node, double to, double full_seconds, Callback end = {}, Curve curve = kLinear) const;

  // The subscription ends with this module.
  template <class Message, class Handler>
  void Subscribe(Handler handler) {
    subscriptions_.push_back(bus.BusSubscribe<Message>(std::move(handler)));
  }

 private:
  std::vector<Subscription> subscriptions_;
};

// Seconds of a whole hover fade.
inline constexpr double MOUSE_OVER_ANIM_TIME = 0.3;

// The box around what the node and its shown descendants draw, in the field; without `faded_too`, leaving out
// those faded to nothing, as one about to fade in is not. None when nothing is shown.
std::optional<Rect> DrawnBox(const Scene& scene, const std::string& node, bool faded_too = true);

}  // namespace qm
