/*
 * Offers a numbered list of small debugging actions under a button, and a text monitor of recent
 * game activity. Init registers each action once; the same callback then serves a press on its row
 * and a call to Run with its number. Several actions are switches that keep their state here,
 * while others act once on the scene or on the player's collection. The monitor is fed by event
 * subscribers and by BbtPrg, and it shifts older texts down. Scene-wide actions share one
 * recursive walk from the level's root.
 */
#include "game/cheater/quick_tools.h"

#include <algorithm>
#include <cctype>

#include "game/rules/collectibles.h"
#include "game/rules/hints.h"
#include "game/shared/level.h"
#include "platform/host.h"

namespace qm {
namespace {

constexpr Name kTopButton = "spr_cheater_but";
constexpr Name kFont = "assets/shared/cheater/arial";
constexpr double kEntryWidth = 350;
constexpr double kWarpSpeed = 2.5;
constexpr int kBrakePasses = 4'999'999;

constexpr int kChapterCount = 4;
constexpr int kItemsPerChapter = 3;
// Indexed by chapter minus one: chapter 1 has 7 objects and chapter 4 has 8.
constexpr int kMorphsOfChapter[kChapterCount] = {7, 6, 6, 8};

struct MonitorColumn {
  Name name;
  int number;
  // Leaves out the heading, so a column with 5 lines has nodes 0 to 5.
  int lines;

  // Line 0 is the heading.
  std::string Line(int line) const { return Cat("txt_cheater_soundhelper_", name, "_", number, "_", line); }
};
constexpr MonitorColumn kClips{"PlayClip", 1, 5};
constexpr MonitorColumn kActionsDone{"ActionsDone", 2, 5};
constexpr MonitorColumn kUsePlace{"UsePlace", 3, 1};

// The newest text stands on top, and the oldest falls off.
void SoundHelperShow(Scene& scene, const MonitorColumn& column, std::string_view text) {
  // Runs from the bottom up, so a text is copied before it is overwritten: 4 to 5, then 3 to 4,
  // and so on. Going down instead would spread the top text over the column. A one-line column
  // skips the loop.
  for (int line = column.lines; line > 1; --line) {
    scene.SetSceneProps(column.Line(line), {prop::text = scene.Props(column.Line(line - 1)).text});
  }
  scene.SetSceneProps(column.Line(1), {prop::text = text});
}

std::string FontName(const std::string& res) {
  // Without a slash, find_last_of gives npos, and adding 1 wraps to 0, which keeps the whole name.
  // "assets/shared/cheater/arial" becomes "ARIAL".
  std::string name = res.empty() ? "default" : res.substr(res.find_last_of("/\\") + 1);
  // The cast to unsigned char is needed because toupper is undefined for negative values other
  // than EOF.
  for (char& letter : name) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
  return name;
}

}  // namespace

void QuickTools::Init() {
  scene.SetSceneProps(kTopButton, {prop::pos_z = 999});
  OnPress(kTopButton, [this] { ShowList(); });
  HoverCursor(kTopButton, CURSOR_HAND);
  SoundhelperInit();

  // The order of these calls sets the numbers, both on screen and for the Alt chord: this one is 1
  // and TimeWarp is 2. Inserting one in the middle renumbers those after it.
  Add("FPS_lower", "вкл/выкл жесточайшие тормоза)", [this] { FPS_lower(); });
  Add("TimeWarp", "ускоритель времени", [this] { TimeWarp(); });
  Add("ChangeFontForScreenObjs", "Меняет все тексты на экране на имя шрифта",
      [this] { ChangeFontForScreenObjs(); });
  Add("DisableFX_ALL", "выключает visible всех fx,pfx,gfx.grm.gho,gmg,gzz",
      [this] { DisableFX("DisableFX_ALL", true); });
  Add("DisableFX_GFX_ONLY", "выключает visible gfx,grm,gho,gmg,gzz",
      [this] { DisableFX("DisableFX_GFX_ONLY", false); });
  Add("Show_count_ho_without_hint", "показать счетчик",
      [this] { ShowCount("ho ws:all ", profile_data.achievements.count.win_ho); });
  Add("Show_count_mg_without_skip", "показать счетчик",
      [this] { ShowCount("mg ws:all ", profile_data.achievements.count.win_mg); });
  Add("Get_all_collectibles", "взять все коллектиблсы", [this] { Get_all_collectibles(); });
  Add("Get_all_collectibles2", "взять все коллектиблсы2", [this] { Get_all_collectibles2(); });
  Add("Get_all_morphings", "взять все морфинги", [this] { Get_all_morphings(); });
}

void QuickTools::Add(Name name, std::string_view description, Callback run) {
  const std::string entry = Cat(kTopButton, "_mirvelt_", name);
  const std::string label = Cat("txt_", entry);
  // The callback is copied here, because the node created below takes the original by move.
  tools_.push_back({entry, run});
  // Taken after the push, so numbers start at 1. It also places the row: with a button height of
  // 20, the third row is at 60, clear of the button itself.
  const int number = static_cast<int>(tools_.size());

  const NodeProps& button = scene.Props(kTopButton);
  const double width = scene.DrawSize(kTopButton).w * button.scale_x;
  const double height = scene.DrawSize(kTopButton).h * button.scale_y;
  Create(entry, NodeKind::obj, kTopButton,
         {prop::attachtype = 2, prop::pos_x = -width / 2, prop::pos_y = height * number,
          prop::inputrect_init = true, prop::inputrect_y = -height / 2,
          prop::inputrect_w = kEntryWidth * button.scale_x, prop::inputrect_h = height,
          prop::event_mdown = std::move(run)});
  SetShown(entry, false);
  const auto hover = [this, label](Cursor cursor, double green) {
    return [this, label, cursor, green] {
      SetCursor(cursor);
      scene.SetSceneProps(label, {prop::fontcolor_g = green});
    };
  };
  // The label turns from white to magenta under the pointer if its other channels are 1, since
  // only green changes.
  OnHover(entry, hover(CURSOR_HAND, 0), hover(CURSOR_DEFAULT, 1));

  Create(label, NodeKind::text, entry,
         {prop::res = kFont, prop::fontsize = 18, prop::align = 0, prop::input = false,
          prop::disprawtext = true, prop::text = Cat(number, ") ", name, " >> ", description)});
  // Measured after the label exists, as the width depends on its text. A width of 300 puts the
  // back at 150 and gives it a scale of 150. Label and back take no input, leaving presses to the
  // entry's rectangle.
  const Size size = scene.DrawSize(label);
  Create(Cat("spr_back_", entry), NodeKind::spr, entry,
         {prop::res = kEditorBack, prop::input = false, prop::pos_z = -1, prop::pos_x = size.w / 2,
          prop::scale_x = size.w / 2, prop::scale_y = size.h * 0.32, prop::color_r = 0, prop::color_g = 0,
          prop::color_b = 0});
}

void QuickTools::ShowList() {
  // Add hides each row and this flips them together, so they stay in step.
  for (const ListEntry& tool : tools_) SetShown(tool.node, !scene.Props(tool.node).visible);
}

void QuickTools::Run(int number) {
  // HotKeys passes key codes minus '0' unchecked, so numbers below 1 or past the end must be
  // ignored here.
  if (number >= 1 && number <= std::ssize(tools_)) tools_[number - 1].run();
}

void QuickTools::SoundhelperInit() {
  constexpr double kLinePitch = 20;
  double top = 20;
  // Columns are stacked downwards. The first heading is at 20 with lines to 120; the next headings
  // are at 20 + 100 + 30 = 150 and at 280.
  for (const MonitorColumn& column : {kClips, kActionsDone, kUsePlace}) {
    for (int line = 0; line <= column.lines; ++line) {
      Create(column.Line(line), NodeKind::text, "obj_cheater_soundhelper",
             {prop::res = kFont, prop::fontsize = 15, prop::align = 0, prop::input = false,
              prop::disprawtext = true, prop::pos_y = top + kLinePitch * line,
              prop::text = line == 0 ? Cat(column.name) : Cat(column.number, "_", line)});
    }
    top += kLinePitch * column.lines + 30;
  }
  // An action ends by raising its event, or only the stage that changes its room. A subscriber lasts as long
  // as the level, so it does not hold this tool.
  for (const auto& hint : hints().hint) {
    // Holds references to the scene and the profile, but a copy of the event name, and does not
    // capture this.
    const auto show = [&scene = scene, &record = profile_data, event = hint.first] {
      // The "_loc" stage can be raised before the event is marked done; this test keeps such a
      // call off the monitor.
      if (record.CurrentSet().IsDone(event)) SoundHelperShow(scene, kActionsDone, event);
    };
    for (const Name stage : {"", "_loc"}) AddSubscriber(Cat(hint.first, stage), show);
  }
}

// The column has a single line, so each text replaces the one before.
void QuickTools::BbtPrg(std::string_view text) { SoundHelperShow(scene, kUsePlace, text); }

void QuickTools::FPS_lower() {
  fps_lower_on_ = !fps_lower_on_;
  Brake();
}

void QuickTools::Brake() {
  // Checked on each pass, so switching off ends the chain at the next timer call.
  if (!fps_lower_on_) return;
  // Volatile keeps the compiler from removing the loop, and unsigned lets the sum wrap without
  // undefined behaviour.
  [[maybe_unused]] volatile unsigned sum = 0;
  for (int pass = 0; pass < kBrakePasses; ++pass) sum = sum + pass;
  // Reschedules itself instead of looping, so the game goes on running between the delays.
  DelayFunc(
      0, [this] { Brake(); }, kCheaterDefaultHub, "tmr_FPS_lower");
}

void QuickTools::TimeWarp() {
  time_warp_on_ = !time_warp_on_;
  host.dev.SetBotSpeedMode(time_warp_on_, kWarpSpeed);
}

void QuickTools::ChangeFontForScreenObjs() {
  // A filled map means the texts are replaced now, so this press restores them and empties it.
  if (changed_texts_) {
    LogTrace(">>>> ChangeFontForScreenObjs >>>> RETURN FONTS AND VALUES");
    for (const auto& [node, saved] : *changed_texts_) {
      scene.SetSceneProps(node, {prop::text = saved.text, prop::disprawtext = saved.disprawtext});
    }
    return changed_texts_.reset();
  }
  LogTrace(">>>> ChangeFontForScreenObjs");
  changed_texts_.emplace();
  Walk(Cat(LevelRoot), [this](const std::string& node) {
    const NodeProps& props = scene.Props(node);
    // Nodes without text are left alone; otherwise a font name would appear on them and later be
    // put back for nothing.
    if (props.text.empty()) return;
    (*changed_texts_)[node] = {props.text, props.disprawtext};
    // A node in the Arial resource shows "[ARIAL]", and one with no resource "[DEFAULT]". Raw text
    // is switched on so the name is not taken for a text key.
    scene.SetSceneProps(node, {prop::text = Cat("[", FontName(props.res), "]"), prop::disprawtext = true});
  });
  LogTrace("<<<< ChangeFontForScreenObjs");
}

// Works one way: nothing is saved, so a second press hides again and does not bring nodes back.
void QuickTools::DisableFX(Name tool, bool effects_too) {
  static constexpr Name kSparklesAndGates[] = {"gfx", "grm", "gmg", "gho", "gzz"};
  LogTrace(Cat(">>>> ", tool));
  Walk(Cat(LevelRoot), [this, effects_too](const std::string& node) {
    const std::string prefix = GetObjectPrefix(node);
    const bool is_effect = prefix == "fx" || prefix == "pfx";
    if ((effects_too && is_effect) || std::ranges::count(kSparklesAndGates, prefix) > 0) {
      scene.SetSceneProps(node, {prop::visible = false});
    }
  });
  LogTrace(Cat("<<<< ", tool));
}

void QuickTools::Walk(const std::string& node, const std::function<void(const std::string&)>& visit) const {
  visit(node);
  // The node comes before its children, to any depth. The visitors used here change properties
  // only, not the tree being walked.
  for (const std::string& child : scene.GetNodeFamily(node).children) Walk(child, visit);
}

void QuickTools::ShowCount(std::string_view caption, int count) {
  constexpr Name kDisplay = "txt_cheater_text_ho_count";
  // Both counters use this one node name, so an earlier display must go before the copy takes its
  // name.
  if (scene.Exists(kDisplay)) scene.DestroySceneNode(kDisplay);
  scene.DuplicateNode("txt_cheater_text", "_ho_count", false, kCheaterHub);
  scene.SetSceneProps(kDisplay, {prop::visible = true, prop::text = Cat(caption, count)});
  // Fades in by 0.2, holds until 3 and is gone at 4.
  scene.TweenProperty(kDisplay, Channel::alp,
                      {{0, kEaseIn, 0}, {0.2, kEaseIn, 1}, {3, kLinear, 1}, {4, kLinear, 0}});
}

// What has been taken is passed over, or it would be counted twice.
bool QuickTools::CanTake(Name event) const {
  const ProgressEntry* entry = profile_data.CurrentSet().Find(event);
  // An event without an entry in the current set is refused, as is any event while the quest table
  // is empty.
  return entry && !entry->done && !level.game.progress_names_room.empty();
}

void QuickTools::Get_all_collectibles() {
  for (int chapter = 1; chapter <= kChapterCount; ++chapter) {
    for (int item = 1; item <= kItemsPerChapter; ++item) {
      const std::string event = Cat("get_collect_item_", chapter, "_", item);
      if (!CanTake(event)) continue;
      collectibles().GetCollectItem(event);
      // The handlers are called here explicitly, after the item has been taken, so they find it in
      // the collection.
      CallEventHandler(event);
    }
  }
}

void QuickTools::Get_all_collectibles2() {
  for (int piece = 1; piece <= kPuzzlePieceCount; ++piece) {
    // Without a picture, taking a piece runs its handlers at once.
    if (CanTake(Cat("get_collect2_obj_", piece))) collectibles().GetCollect2(piece, {});
  }
}

void QuickTools::Get_all_morphings() {
  for (int chapter = 1; chapter <= kChapterCount; ++chapter) {
    // Chapters count from 1 and the array from 0, hence the minus one.
    for (int object = 1; object <= kMorphsOfChapter[chapter - 1]; ++object) {
      const std::string event = Cat("get_collect_morph_item_", chapter, "_", object);
      if (!CanTake(event)) continue;
      collectibles().GetMorphItem(event);
      CallEventHandler(event);
    }
  }
}

}  // namespace qm
