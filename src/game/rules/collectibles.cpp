/*
 * Records puzzle pieces, items and morphing objects as they are found and, after a load, replays
 * the events of those the profile already holds. The Get methods mark an event done, note the find
 * in the profile and the achievements, and call the event's handler when the effect ends. Loading
 * goes through Restore, which marks the same events and runs the same handlers without effect,
 * notifier or count. RunMorphCycle keeps the room's morphing object changing by setting a named
 * timer anew in each round.
 */
#include "game/rules/collectibles.h"

#include <algorithm>

#include "game/rules/achievements.h"
#include "game/rules/find_effect.h"
#include "game/shared/common.h"
#include "game/shared/interface/interface.h"
#include "game/shared/level.h"
#include "platform/base/random.h"

namespace qm {
namespace {

// An event is its kind's prefix and the piece's number or the object's short name.
constexpr std::string_view kPieceEvent = "get_collect2_obj_";
constexpr std::string_view kItemEvent = "get_collect_item_";
constexpr std::string_view kMorphEvent = "get_collect_morph_item_";

// Seconds that a morphing object takes to change, and that each of its forms stays.
constexpr double COLLECT_ANIM_TIME = 0.8;
constexpr double COLLECT_VISIBLE_TIME = 3;
constexpr double kItemFadeSeconds = 0.7;

constexpr Name kMorphTimer = "tmr_morph_cycle";

struct MorphNodes {
  explicit MorphNodes(Name short_room)
      : object(MorphItemObject(short_room)), look_alike(Cat("obj_", short_room, "_replace_morph_item")) {}

  void ShowTrueForm(Scene& scene, bool input) const {
    // A tween still running would go on writing alpha over the values set below.
    scene.StopTween(object, Channel::alp);
    scene.StopTween(look_alike, Channel::alp);
    scene.SetScenePropsBatch({{object, {prop::alp = 1, prop::input = input}}, {look_alike, {prop::alp = 0}}});
  }

  std::string object;
  std::string look_alike;
};

bool HasEvent(const ChapterTable& chapter, Name event) {
  return std::ranges::count(chapter.progress_names_room, event, &QuestRow::event) > 0;
}

int CountMorphsTaken(const ProfileData& record) {
  int count = 0;
  for (const SetId set : {SetId::std, SetId::ext}) {
    for (const auto& [event, entry] : record.Set(set).entries) {
      if (entry.done && event.starts_with(kMorphEvent)) ++count;
    }
  }
  return count;
}

}  // namespace

std::string CollectItemSprite(std::string_view short_room) {
  return Cat("spr_", short_room, "_collect_item");
}
std::string MorphItemObject(std::string_view short_room) {
  return Cat("obj_", short_room, "_collect_morph_item");
}
std::string MorphItemSprite(std::string_view short_room) {
  return Cat("spr_", short_room, "_collect_morph_item");
}

void Collectibles::GetCollect2(int piece, Name sprite) {
  const std::string event = Cat(kPieceEvent, piece);
  SetEventDone(event);
  achievements().Count(&AchievementCounts::get_collect2);
  // Pieces are numbered from 1 and stored from 0, so piece 1 is entry 0.
  profile_data.collectibles2.pieces.at(piece - 1).done = true;
  ++profile_data.collectibles2.count;
  if (sprite.empty()) return CallEventHandler(event);
  PlaySfx("common/audio/aud_get_coin");
  PlayEffectHO(sprite, [this, event] { CallEventHandler(event); });
  interface().ShowPieceNotifier(piece);
}

bool Collectibles::IsGetCollect2(int piece) const {
  return profile_data.collectibles2.pieces.at(piece - 1).done;
}

void Collectibles::GetCollectItem(Name event) {
  // The profile keeps the name without its prefix, "vase" for "get_collect_item_vase", and
  // RestoreTaken puts the prefix back. An event shorter than the prefix would make substr throw.
  const std::string item(event.substr(kItemEvent.size()));
  PlaySfx("common/audio/aud_get_collectibles");
  SetEventDone(event);
  profile_data.collect.objects_name.push_back(item);
  achievements().Count(&AchievementCounts::get_collect);
  const Callback finish = [this, event = std::string(event)] { CallEventHandler(event); };
  const std::string sprite = CollectItemSprite(CurrentShortName());
  // Without the sprite there is no effect whose end could call `finish`, so it is called here.
  scene.Exists(sprite) ? PlayEffectHO(sprite, finish, kItemFadeSeconds) : finish();
  interface().ShowItemNotifier(item);
}

void Collectibles::GetMorphItem(Name event) {
  PlaySfx("common/audio/aud_clk_bite");
  achievements().Count(&AchievementCounts::get_morph_collect);
  SetEventDone(event);
  profile_data.morph.objects_name.emplace_back(event.substr(kMorphEvent.size()));
  // The timer goes first, or the next round would set the object changing again and turn its input
  // back on.
  if (scene.Exists(kMorphTimer)) scene.DestroySceneNode(kMorphTimer);
  MorphNodes(CurrentShortName()).ShowTrueForm(scene, false);
  const std::string sprite = MorphItemSprite(CurrentShortName());
  // The effect ends after this method has returned, so the closure holds strings of its own.
  PlayEffectHO(sprite, [this, sprite, event = std::string(event)] {
    CallEventHandler(event);
    scene.DestroySceneNode(sprite);
  });
  // Counts the done events of the std and ext sets anew instead of adding one, so it has to come
  // after SetEventDone.
  profile_data.morph.objects_count = CountMorphsTaken(profile_data);
  interface().ShowMorphNotifier(profile_data.morph.objects_count);
}

void Collectibles::PlayEffectHO(Name object, Callback end, double seconds) {
  if (Contains(object, "coin")) PlaySfx("common/audio/aud_get_coin");
  // Input goes off at once, so that a second press cannot take the same object while its copy
  // fades.
  scene.SetSceneProps(object, {prop::input = false});
  scene.DuplicateNode(object, "_effect", false, scene.GetNodeFamily(object).parent);
  PlayFindEffect(*this, Cat(object, "_effect"), seconds, std::move(end));
}

void Collectibles::MorphItemMorphing() { RunMorphCycle(CurrentShortName()); }

void Collectibles::RunMorphCycle(const std::string& short_room) {
  // The cycle ends by itself once the current room has changed: the timer still fires, but this
  // call finds another name and sets no new timer.
  if (short_room != CurrentShortName() || !scene.Exists(Cat("obj_", short_room, "_morph"))) return;
  const MorphNodes nodes(short_room);
  nodes.ShowTrueForm(scene, true);

  // A draw of 1 makes the change last 1.8 s, the way back run from 4.8 to 5.6 s, and the next
  // round start at 8.6 s. The two objects follow opposite curves, so one fades in as the other
  // fades out.
  const double changed = random.Int(0, 2) + COLLECT_ANIM_TIME;
  const double returning = changed + COLLECT_VISIBLE_TIME;
  const double back = returning + COLLECT_ANIM_TIME;
  const auto there_and_back = [&](double rest) {
    return std::vector<Keyframe>{{0, kLinear, rest},
                                 {changed, kLinear, 1 - rest},
                                 {returning, kLinear, 1 - rest},
                                 {back, kEaseBoth, rest}};
  };
  scene.TweenProperty(nodes.look_alike, Channel::alp, there_and_back(0));
  scene.TweenProperty(nodes.object, Channel::alp, there_and_back(1));
  // A timer and not the tween's end, so that the scene does not count as busy for ever.
  DelayFunc(
      back + COLLECT_VISIBLE_TIME, [this, short_room] { RunMorphCycle(short_room); }, {}, kMorphTimer);
}

void Collectibles::Collectibles2Load() {
  for (int piece = 1; piece <= kPuzzlePieceCount; ++piece) {
    if (IsGetCollect2(piece)) Restore(Cat(kPieceEvent, piece));
  }
}

void Collectibles::SetCollectEventDone() { RestoreTaken(kItemEvent, profile_data.collect); }

void Collectibles::SetMorphEventDone() { RestoreTaken(kMorphEvent, profile_data.morph); }

void Collectibles::RestoreTaken(std::string_view prefix, const TakenObjects& taken) {
  for (const std::string& name : taken.objects_name) Restore(Cat(prefix, name));
}

void Collectibles::Restore(Name event) {
  // The profile is shared by the chapters, so it may hold finds whose events are not in this
  // chapter's table, and these are passed over.
  if (!HasEvent(level.game, event)) return;
  SetEventDone(event);
  CallEventHandler(event);
}

std::string Collectibles::CurrentShortName() const { return GetObjectName(common().GetCurrentRoom()); }

}  // namespace qm
