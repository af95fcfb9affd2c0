// The storage closet of the abandoned house, played as a game of pairs. Twelve covers hide six pairs of like
// things; two covers are lifted at a time, a matching pair stays open and is found, any other pair slides
// shut again. With the six pairs found, one last thing can be taken.
#include <algorithm>
#include <array>

#include "game/levels/common/hidden_object_scene.h"
#include "game/levels/level3/searches.h"
#include "game/rules/audio.h"
#include "game/rules/hidden_objects.h"
#include "game/shared/interface/interface.h"
#include "platform/assets/assets.h"
#include "platform/host.h"

namespace qm {
namespace {

constexpr std::array<Name, 6> kWords{"ball", "cookie", "shuttlecock", "radio", "brush", "scissors"};
constexpr int kPairs = static_cast<int>(kWords.size());
// The order in which the hint looks at the pairs.
constexpr std::array<Name, 6> kTaskOrder{"scissors", "shuttlecock", "brush", "ball", "radio", "cookie"};
constexpr Name kLast = "last";

struct Cover {
  Name word;
  int n;
  Point shut;
  Point open;
};

// The closet's first cookie lies lower in the picture than the task panel leaves room for, so its cover
// sits a little higher than the others' spacing would put it; it slides by the same step. The pots over the
// scissors stand on the top shelf, over the scissors lying there, and slide by their own steps.
constexpr std::array<Cover, 12> kCovers{{
    {"ball", 1, {733, 272}, {822, 282}},
    {"ball", 2, {209, 425}, {294, 465}},
    {"cookie", 1, {84, 606}, {1, 574}},
    {"cookie", 2, {914, 90}, {962, 100}},
    {"shuttlecock", 1, {355, 225}, {403, 222}},
    {"shuttlecock", 2, {952, 432}, {882, 463}},
    {"radio", 1, {684, 615}, {715, 653}},
    {"radio", 2, {537, 227}, {480, 256}},
    {"brush", 1, {141, 288}, {143, 370}},
    {"brush", 2, {808, 354}, {736, 380}},
    {"scissors", 1, {269, 118}, {243, 118}},
    {"scissors", 2, {700, 114}, {739, 116}},
}};

constexpr double kSlideSeconds = 0.4;
constexpr double kOpenedSeconds = 0.5;  // A cover's unlock, and the recording of a right pair.
constexpr double kWrongShutAfter = 0.4;
constexpr double kWrongSeconds = 1.0;
constexpr double kFadeSeconds = 0.3;
// The covers of a pair found fade away: left over the shelf, even faint, they read as still to lift and stand
// where the pair was seen.
constexpr double kFoundCoverAlpha = 0;
constexpr double kMeetSeconds = 0.7;
constexpr double kLastLabelAfter = 0.7;
constexpr double kSlotY = 35;
constexpr double kLeftX = -170;
constexpr double kMiddleX = 0;
constexpr double kRightX = 170;
constexpr Point kCounterAt{0, 30};

constexpr Name kSlideShow = "common/audio/aud_ho_slide_show";
constexpr Name kSlideHide = "common/audio/aud_ho_slide_hide";

using TextRows = Fields::TextRows;

class InStorageCloset : public HiddenObjectScene {
 public:
  InStorageCloset(Level& level, Variant variant)
      : HiddenObjectScene(level, variant,
                          {.base = "instoragecloset",
                           .room = "abandonedhouse",
                           .reward = "inv_brokenmetaldetector",
                           .own_panel = true}) {}

 private:
  void BindHandlers() override;
  TaskList Tasks() const override;
  void OnFirstOpening() override;
  void Restore() override;
  void OnEnter() override;
  void OnLeave() override;

  std::string CoverOf(Name word, int n) const { return Node("spr", word, "_", n, "_cover"); }
  std::string Shadow(Name word, int n) const { return Node("spr", word, "_shadow_", n); }
  std::string Lamp(int i) const { return Node("spr", "taskpanel_lamp_", i, "_add"); }
  const Cover& CoverNamed(const std::string& name) const;

  // What the saved entry holds, or nothing that does not fit together: that starts the pairs afresh.
  struct Pairs {
    TextRows couples;
    TextRows covers;
  };
  Pairs Read() const;
  bool Fits(const TextRows& couples, const TextRows& covers) const;
  Pairs FromFinds() const;
  void Write(const Pairs& pairs) const;
  static bool IsComplete(const std::vector<std::string>& entry) { return entry.size() == 2; }
  static int CompleteCount(const Pairs& pairs);
  void Hint(const Pairs& pairs) const;

  void TaskComplete(const std::string& sender, Name word);
  void FirstCover(Pairs& pairs, const std::string& sender, Name word);
  void RightPair(Pairs& pairs, const std::string& sender, Name word);
  void WrongPair(Pairs& pairs, const std::string& sender);
  void Slide(const Cover& cover, bool open, bool silent = false);
  void Hold(Name group, Channel channel, double seconds, Callback end) const;

  void PanelRightPair(Name word);
  void TaskPanelUpdate() const;
  void Grow(bool grow) const;
  void FadeTo(Name node, double from, double to, Callback end = {}) const;
  void Hang(Name node, double x, double y) const;

  const std::string panel_ = Node("obj", "taskpanel");
  const std::string counter_ = Node("txt", "taskpanel");
  const std::string last_ = Node("spr", kLast);
  const std::string last_label_ = Node("txt", kLast);
  const std::string covers_ = Node("obj", "covers");
  const std::string items_ = Node("obj", "items");
};

const Cover& InStorageCloset::CoverNamed(const std::string& name) const {
  const auto* cover =
      std::ranges::find_if(kCovers, [&](const Cover& each) { return CoverOf(each.word, each.n) == name; });
  return cover == kCovers.end() ? kCovers.front() : *cover;
}

void InStorageCloset::BindHandlers() {
  OnPress(last_, [this] { TaskComplete(last_, kLast); });
  for (const Cover& cover : kCovers) {
    const std::string name = CoverOf(cover.word, cover.n);
    SetInput(name, true);
    OnPress(name, [this, name, word = cover.word] { TaskComplete(name, word); });
    // Whatever the player's settings, a cover shows that it can be lifted.
    OnHover(
        name, [this] { SelectPointerImage(CURSOR_HAND); }, [this] { SelectPointerImage(CURSOR_DEFAULT); });
  }
}

TaskList InStorageCloset::Tasks() const {
  TaskList tasks{{.name = std::string(kLast), .hint = {{{last_}}}}};
  for (const Name word : kTaskOrder) {
    for (const int n : {1, 2}) {
      tasks.push_back({.name = Cat(word, "_", n), .hint = {{{CoverOf(word, n), CoverOf(word, 3 - n)}}}});
    }
  }
  return tasks;
}

void InStorageCloset::OnFirstOpening() {
  Write({});
  entry().fields.Set("completed_couples", 0);
}

InStorageCloset::Pairs InStorageCloset::Read() const {
  const Fields& fields = entry().fields;
  auto couples = fields.TextLists("couples");
  auto covers = fields.TextLists("name_task_objects");
  return couples && covers && Fits(*couples, *covers) ? Pairs{std::move(*couples), std::move(*covers)}
                                                      : FromFinds();
}

// Every entry names one pair's word once or twice, with as many of that pair's covers, each word in one
// entry, and only the last half open.
bool InStorageCloset::Fits(const TextRows& couples, const TextRows& covers) const {
  if (couples.size() != covers.size() || std::ssize(couples) > kPairs) return false;
  std::vector<std::string> seen;
  for (std::size_t i = 0; i < couples.size(); ++i) {
    const std::vector<std::string>& words = couples[i];
    const std::vector<std::string>& names = covers[i];
    const std::string& word = words.front();
    if (words.size() != names.size() || words.size() > 2 || (words.size() == 1 && i + 1 != couples.size()))
      return false;
    if (std::ranges::count(kWords, word) == 0 || std::ranges::count(seen, word) > 0) return false;
    if (std::ranges::count(words, word) != std::ssize(words)) return false;
    if (names.size() == 2 && names[0] == names[1]) return false;
    for (const std::string& name : names) {
      if (name != CoverOf(word, 1) && name != CoverOf(word, 2)) return false;
    }
    seen.push_back(word);
  }
  return true;
}

// A record whose pairs do not fit together keeps what its finds say: the pairs found stay found, and no pair
// is half open.
InStorageCloset::Pairs InStorageCloset::FromFinds() const {
  Pairs pairs;
  for (const FindRecord& find : entry().found) {
    for (const Name word : kWords) {
      if (find.task != Cat(word, "_2") || !IsFound(Cat(word, "_1"))) continue;
      pairs.couples.push_back({std::string(word), std::string(word)});
      pairs.covers.push_back({CoverOf(word, 1), CoverOf(word, 2)});
    }
  }
  return pairs;
}

void InStorageCloset::Write(const Pairs& pairs) const {
  entry().fields.Set("couples", pairs.couples);
  entry().fields.Set("name_task_objects", pairs.covers);
}

int InStorageCloset::CompleteCount(const Pairs& pairs) {
  return static_cast<int>(std::ranges::count_if(pairs.couples, IsComplete));
}

void InStorageCloset::Hint(const Pairs& pairs) const {
  const bool pending = !pairs.couples.empty() && !IsComplete(pairs.couples.back());
  entry().choose = pending ? pairs.couples.back().front() : "";
}

// The found objects are gone by now; what the saved pairs say is lifted is put back where it was.
void InStorageCloset::Restore() {
  const Pairs pairs = Read();
  Write(pairs);
  Hint(pairs);
  if (!pairs.couples.empty()) {
    const bool pending = !IsComplete(pairs.couples.back());
    if (pending) Hang(Shadow(pairs.couples.back().front(), 1), kLeftX, kSlotY);
    const double scale = pending ? 0 : 1;
    scene.SetSceneProps(counter_, {prop::scale_x = scale, prop::scale_y = scale});
    if (std::ssize(pairs.couples) == kPairs && !pending) {
      Hang(last_label_, kMiddleX, kSlotY);
      scene.SetSceneProps(last_label_, {prop::alp = 1, prop::text = "str_instoragecloset_lasttask"});
      SetInput(last_, true);
    }
  }
  for (std::size_t i = 0; i < pairs.covers.size(); ++i) {
    const bool found = i < pairs.couples.size() && IsComplete(pairs.couples[i]);
    for (const std::string& name : pairs.covers[i]) {
      const Cover& cover = CoverNamed(name);
      scene.SetSceneProps(name, {prop::input = false, prop::pos_x = cover.open.x, prop::pos_y = cover.open.y,
                                 prop::alp = found ? kFoundCoverAlpha : 1.0});
    }
  }
}

void InStorageCloset::OnEnter() { TaskPanelUpdate(); }

void InStorageCloset::OnLeave() {
  if (!IsReplay() && entry().done) audio().PlayMusEnv("common/audio/aud_danger1_mus", /*loop=*/false);
}

void InStorageCloset::TaskComplete(const std::string& sender, Name word) {
  Pairs pairs = Read();
  const bool none_pending = pairs.couples.empty() || IsComplete(pairs.couples.back());
  if (none_pending && std::ssize(pairs.couples) < kPairs) {
    if (word == kLast) return;
    FirstCover(pairs, sender, word);
  } else if (none_pending) {
    if (word != kLast) return;
    hidden_objects().HoTaskFind(last_, kLast);
    FadeTo(last_label_, 1, 0);
  } else if (pairs.couples.back().front() == word) {
    RightPair(pairs, sender, word);
  } else {
    if (word == kLast) return;
    WrongPair(pairs, sender);
  }
  Write(pairs);
  Hint(pairs);
}

void InStorageCloset::FirstCover(Pairs& pairs, const std::string& sender, Name word) {
  pairs.couples.push_back({std::string(word)});
  pairs.covers.push_back({sender});
  PlaySfx(kSlideShow);
  Slide(CoverNamed(sender), /*open=*/true);
  Hold(covers_, Channel::scale_x, kOpenedSeconds, [this] { Lock(false); });
  Hang(Shadow(word, 1), kLeftX, kSlotY);
  FadeTo(Shadow(word, 1), 0, 1);
  Grow(false);
  SetInput(sender, false);
  Lock(true);
}

// The pair is recorded before input returns, so that no press can come between and be taken for the second
// cover of a wrong pair.
void InStorageCloset::RightPair(Pairs& pairs, const std::string& sender, Name word) {
  const bool sixth = std::ssize(pairs.couples) == kPairs;
  Hold(items_, Channel::scale_x, kOpenedSeconds, [this, sender, word = std::string(word)] {
    Pairs now = Read();
    if (!now.couples.empty() && now.couples.back().size() == 1 && now.couples.back().front() == word) {
      now.couples.back().push_back(word);
      now.covers.back().push_back(sender);
      hidden_objects().HoTaskFind(Node("spr", word, "_1"), Cat(word, "_1"));
      hidden_objects().HoTaskFind(Node("spr", word, "_2"), Cat(word, "_2"));
      for (const std::string& cover : now.covers.back()) FadeTo(cover, 1, kFoundCoverAlpha);
      Write(now);
      Hint(now);
    }
    // After the last pair the last thing is still to be found; the panel's completion holds input only
    // once every task is done.
    Lock(false);
  });
  PlaySfx(kSlideShow);
  Slide(CoverNamed(sender), /*open=*/true);
  PanelRightPair(word);
  SetInput(sender, false);
  Lock(true);
  const int completed = entry().fields.Int("completed_couples", 0, kPairs).value_or(0);
  entry().fields.Set("completed_couples", std::min(completed + 1, kPairs));
  if (sixth) {
    SetInput(last_, true);
    Hold(items_, Channel::alp, kLastLabelAfter, [this] {
      Hang(last_label_, kMiddleX, kSlotY);
      scene.SetSceneProps(last_label_, {prop::text = "str_instoragecloset_lasttask"});
      FadeTo(last_label_, 0, 1);
    });
  }
}

void InStorageCloset::WrongPair(Pairs& pairs, const std::string& sender) {
  const std::string first = pairs.covers.back().front();
  const std::string first_word = pairs.couples.back().front();
  pairs.couples.pop_back();
  pairs.covers.pop_back();
  PlaySfx(kSlideShow);
  Slide(CoverNamed(sender), /*open=*/true);
  Hold(covers_, Channel::alp, kWrongShutAfter, [this, first, sender] {
    Slide(CoverNamed(first), /*open=*/false);
    Slide(CoverNamed(sender), /*open=*/false, /*silent=*/true);
  });
  Hold(covers_, Channel::scale_x, kWrongSeconds, [this] { Lock(false); });
  const std::string shadow = Shadow(first_word, 1);
  FadeTo(shadow, 1, 0, [this, shadow] { scene.ClearNodeParent(shadow); });
  TaskPanelUpdate();
  Grow(true);
  SetInput(first, true);
  Lock(true);
}

void InStorageCloset::Slide(const Cover& cover, bool open, bool silent) {
  if (!open && !silent) PlaySfx(kSlideHide);
  const Point from = open ? cover.shut : cover.open;
  const Point to = open ? cover.open : cover.shut;
  scene.TweenProperty(CoverOf(cover.word, cover.n), Channel::pos_xy,
                      {{0, kEaseBoth, from.x, from.y}, {kSlideSeconds, kEaseBoth, to.x, to.y}});
}

void InStorageCloset::Hold(Name group, Channel channel, double seconds, Callback end) const {
  scene.TweenProperty(group, channel, {{0, kLinear, 1}, {seconds, kLinear, 1}}, std::move(end));
}

void InStorageCloset::PanelRightPair(Name word) {
  const std::string first = Shadow(word, 1);
  const std::string second = Shadow(word, 2);
  Hang(second, kRightX, kSlotY);
  FadeTo(second, 0, 1);
  scene.TweenProperty(
      first, Channel::pos_x,
      {{0, kEaseBoth, kLeftX}, {kFadeSeconds, kEaseBoth, kLeftX}, {kMeetSeconds, kEaseBoth, kMiddleX}});
  scene.TweenProperty(
      second, Channel::pos_x,
      {{0, kEaseBoth, kRightX}, {kFadeSeconds, kEaseBoth, kRightX}, {kMeetSeconds, kEaseBoth, kMiddleX}},
      [this, first, second, word = std::string(word)] {
        FadeTo(first, 1, 0);
        FadeTo(second, 1, 0);
        const std::string effect = Node("fx", word);
        const Point at = scene.GetNodePosition(first, panel_);
        if (!scene.Exists(effect)) scene.CreateSceneNode(effect, NodeKind::partsys);
        scene.SetSceneProps(
            effect,
            {prop::res = "assets/interface/resources/effects_collect", prop::blendmode = 2,
             prop::color_r = 0.8, prop::color_g = 0.4, prop::color_b = 1, prop::alp = 1, prop::visible = true,
             prop::input = false, prop::pos_z = 1, prop::pos_x = at.x, prop::pos_y = at.y});
        scene.SetNodeParent(effect, panel_);
        scene.TweenProperty(effect, Channel::alp, {{0, kLinear, 1}, {0.4, kLinear, 1}, {0.7, kLinear, 0}},
                            [this, effect] { scene.DestroySceneNode(effect); });
        TaskPanelUpdate();
        // A cover lifted since the pair was recorded keeps the counter out of the way of its silhouette.
        const Pairs now = Read();
        if (now.couples.empty() || IsComplete(now.couples.back())) Grow(true);
      });
}

// Lamps and counter follow the pairs found; a pair half open has not been found yet.
void InStorageCloset::TaskPanelUpdate() const {
  scene.SetSceneProps(counter_, {prop::pos_x = kCounterAt.x, prop::pos_y = kCounterAt.y});
  scene.SetNodeParent(counter_, panel_);
  const int found = CompleteCount(Read());
  for (int i = 1; i <= found; ++i) scene.SetSceneProps(Lamp(i), {prop::alp = 1});
  const int left = kPairs - found;
  scene.SetSceneProps(
      counter_, {prop::text = "str_int_taskpanel_pattern_couples", prop::param0 = "1", prop::param1 = "1",
                 prop::param2 = "1", prop::param3 = host.assets.LookupString("str_taskpanel_couple_ho"),
                 prop::param4 = Cat(left)});
  if (left == 0) scene.SetSceneProps(counter_, {prop::alp = 0});
}

void InStorageCloset::Grow(bool grow) const {
  const double from = grow ? 0 : 1;
  const double to = grow ? 1 : 0;
  scene.TweenProperty(counter_, Channel::scale_xy,
                      {{0, kEaseBoth, from, from}, {kFadeSeconds, kEaseBoth, to, to}});
}

void InStorageCloset::FadeTo(Name node, double from, double to, Callback end) const {
  scene.TweenProperty(node, Channel::alp, {{0, kEaseBoth, from}, {kFadeSeconds, kEaseBoth, to}},
                      std::move(end));
}

void InStorageCloset::Hang(Name node, double x, double y) const {
  scene.SetNodeParent(node, panel_);
  scene.SetSceneProps(node, {prop::pos_x = x, prop::pos_y = y});
}

}  // namespace

std::unique_ptr<Place> MakeInStorageCloset(Level& level, Variant variant) {
  return std::make_unique<InStorageCloset>(level, variant);
}

}  // namespace qm
