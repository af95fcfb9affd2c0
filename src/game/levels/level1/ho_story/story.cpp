// Zozave's album. She tells its story in six stages over two pages, and each names two things to find.
#include "game/levels/common/hidden_object_scene.h"
#include "game/levels/common/steps.h"
#include "game/levels/level1/searches.h"
#include "game/rules/audio.h"
#include "game/rules/hidden_objects.h"
#include "game/shared/interface/interface.h"

namespace qm {
namespace {

using namespace steps;

// The order counts: the row is the stage, and the place in the row says which parameter colours
// the word, param0 for the first and param1 for the second.
constexpr Name kStages[][2] = {{"ironrock", "heal"}, {"microscop", "sign"}, {"grave", "fall"},
                               {"mayor", "mask"},    {"robot", "question"}, {"map", "plaid"}};
constexpr int kStageCount = std::ssize(kStages);
constexpr int kTaskCount = 2 * kStageCount + 1;
// Stages 1 to 3 lie on the first page and 4 to 6 on the second, so the page turns after the sixth
// find.
constexpr int kSecondPageStage = 4;
constexpr Name kMap = "map";
constexpr Name kLastTask = "lasttask";
constexpr double kFadeSeconds = 0.3;
// A thing still to find is named in gold; once found, its word takes the colour of the words round it.
constexpr Name kToFind = "1,0.82,0.35";
constexpr Name kFound;  // the text's own colour

class Story : public HiddenObjectScene {
 public:
  Story(Level& level, Variant variant)
      : HiddenObjectScene(
            level, variant,
            {.base = "story", .room = "yard", .reward = "inv_artificialflowers", .own_panel = true}) {}

 private:
  void BindHandlers() override;
  TaskList Tasks() const override;
  void OnFirstOpening() override {
    hidden_objects().SetMarkedTask(id(), kMap);
    // The count is written as 0 at once, so that a new record does not rest on FoundCount().
    Count(0);
  }
  void Restore() override;
  void OnEnter() override { ShowTask(); }
  void OnLeave() override { audio().StopAllVoc(); }

  void TaskComplete(Name task);
  void ShowTask();
  void SetTask();
  void SetLast();
  void ShowFinds();
  void ShowSecondPage();
  void ClkOverMap();

  // Older records have only their finds.
  int task_count() const { return entry().fields.Int("task_count", 0, kTaskCount).value_or(FoundCount()); }
  // From 1; one past the stages once only the last task is left.
  int stage() const { return 1 + task_count() / 2; }
  // Two finds make a stage: 5 finds give 1 + 5 / 2 = 3, and 12 give 7, one past the last stage.
  void Count(int finds) {
    entry().fields.Set("task_count", finds);
    entry().fields.Set("stage", 1 + finds / 2);
  }

  const std::string text_ = Node("txt", "task");
  const std::string first_page_ = Node("obj", "back_1");
  const std::string second_page_ = Node("obj", "back_2");
  const std::string map_area_ = Node("obj", "clk_map");
  const std::string map_clip_ = Node("anm", "back_2_map");
};

void Story::BindHandlers() {
  for (const TaskRecord& task : Tasks())
    OnPress(ObjectOf(task.name), [this, name = task.name] { TaskComplete(name); });
  OnPress(map_area_, [this] { ClkOverMap(); });
  // Run after the map's clip has played and again from Restore(), so these steps set the final
  // state outright and play nothing.
  const Steps unwrapped{Delete(map_area_), Pose(map_clip_, 800)};
  AddSubscriber(
      "unmark_map", [this, unwrapped] { RunSteps(*this, unwrapped); }, name());
}

TaskList Story::Tasks() const {
  TaskList tasks;
  for (const auto& pair : kStages) {
    for (const Name task : pair) {
      tasks.push_back(Task(task));
      tasks.back().marked = task == kMap;
    }
  }
  tasks.push_back(Task(kLastTask));
  return tasks;
}

void Story::Restore() {
  if (stage() >= kSecondPageStage) ShowSecondPage();
  if (hidden_objects().IsUnmarkedTask(id(), kMap)) CallEventHandler("unmark_map", name());
}

// The find is counted before Find() records it: task_count() may fall back on FoundCount(), which
// could then hold this find already and count it twice. The first find of a pair leaves the stage
// as it was and just recolours its word; the second moves on, and from 3 to 4 it turns the page
// first. The last task takes the count from 12 to 13, both stage 7, so it ends in ShowFinds(),
// which does nothing there.
void Story::TaskComplete(Name task) {
  const int before = stage();
  Count(task_count() + 1);
  Find(task);
  if (stage() == before) return ShowFinds();
  if (stage() != kSecondPageStage) return ShowTask();
  RunLocked(*this,
            {Sfx("common/audio/level1/aud_turn_page"), Meanwhile(FadeOut(first_page_, kFadeSeconds)),
             FadeIn(second_page_, kFadeSeconds)},
            [this] {
              ShowSecondPage();
              ShowTask();
            });
}

void Story::ShowTask() {
  if (stage() > kStageCount) return SetLast();
  audio().StopAllVoc();
  audio().PlayAudio(AudioChannel::voc, Cat("common/audio/level1/voc/aud_zozave_ho_", stage(), "_voc"));
  scene.SetSceneProps(text_, {prop::text = Cat("str_story_", stage())});
  ShowFinds();
  // The hint button stays off until the text has faded in and SetTask() has made the things to
  // find pressable.
  interface().WidgetSetInput(InterfaceWidget_BtnHint, false);
  RunLocked(*this, {FadeIn(text_, kFadeSeconds)}, [this] {
    SetTask();
    interface().WidgetSetInput(InterfaceWidget_BtnHint, true);
  });
}

// On a return to a half-done stage, the thing already found is passed over.
void Story::SetTask() {
  for (const Name task : kStages[stage() - 1]) {
    if (!IsFound(task)) SetInput(ObjectOf(task), true);
  }
}

void Story::ShowFinds() {
  if (stage() > kStageCount) return;
  const auto& [first, second] = kStages[stage() - 1];
  scene.SetSceneProps(text_, {prop::param0 = std::string(IsFound(first) ? kFound : kToFind),
                              prop::param1 = std::string(IsFound(second) ? kFound : kToFind)});
}

void Story::SetLast() {
  scene.SetSceneProps(text_, {prop::text = "str_story_lasttask"});
  SetInput(ObjectOf(kLastTask), true);
}

// Serves the end of the page turn and a restored record alike, so it does not count on the fades
// having run.
void Story::ShowSecondPage() {
  RunSteps(*this, {Reveal(second_page_), Hide(first_page_), InputOff(first_page_)});
}

void Story::ClkOverMap() {
  RunLocked(*this, {Sfx("common/audio/level1/aud_use_code"), Clip(map_clip_, "map")}, [this] {
    hidden_objects().UnmarkTask(id(), kMap);
    CallEventHandler("unmark_map", name());
  });
}

}  // namespace

std::unique_ptr<Place> MakeStory(Level& level, Variant variant) {
  return std::make_unique<Story>(level, variant);
}

}  // namespace qm
