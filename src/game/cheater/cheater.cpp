// Puts the developer tools of one level together.

#include "game/cheater/bot/bot.h"
#include "game/cheater/console.h"
#include "game/cheater/debug_panel.h"
#include "game/cheater/developer_catalog.h"
#include "game/cheater/hot_keys.h"
#include "game/cheater/quick_tools.h"
#include "game/cheater/review_mode.h"
#include "game/shared/cheater_hooks.h"

namespace qm {
namespace {

// Owns the tools of one level and passes the level's calls on to them: a step goes to the stepper,
// while locks and changes of room or close-up go to the panel.
class DeveloperTools : public Cheater, public Module {
 public:
  using Module::Module;

  void Init() override;

  void Step() override { stepper_.ProgressStep(); }
  void SetLock(bool locked) override { panel_.SetLock(locked); }
  void UpdateRoom(Name room) override { panel_.UpdateRoom(room); }
  void StartUpdateSubroom(Name close_up) override { panel_.StartUpdateSubroom(close_up); }

 private:
  void RegisterConsoleOperations();

  // Members are built in the order of their declaration, so the stepper must stand before the
  // panel, and the hot keys after all the tools they are given.
  QuestStepper stepper_{level, is_progress_executing_now};
  DebugPanel panel_{level, stepper_};
  ReviewMode review_{level};
  Console console_{level};
  QuickTools quick_tools_{level};
  Bot bot_{level};
  HotKeys hot_keys_{level, {panel_, stepper_, quick_tools_, review_, bot_}};
};

void DeveloperTools::Init() {
  panel_.Init();
  console_.Init();
  hot_keys_.Init();
  quick_tools_.Init();
  bot_.Init();
  // Must come after console_.Init(), which overwrites the console's verbs with the level's and
  // would drop these.
  RegisterConsoleOperations();
  // Enter is offered to the review text first, and the console runs its line only when no text
  // edit was finished by it.
  const auto enter = [this] {
    if (!review_.ReviewTextEditingDone()) console_.Run();
  };
  scene.SetSceneProps(kConsoleEntry, {prop::trg_enter = enter});
}

void DeveloperTools::RegisterConsoleOperations() {
  using Args = const VerbArgs&;
  const auto add = [this](Name name, Verbs::Operation operation) {
    // Each operation gets the prefix here, so "Step" is typed as "cheater.Step".
    console_.verbs.Register(Cat("cheater.", name), std::move(operation));
  };
  add("Step", [this](Args) { Step(); });
  // Without an argument this unlocks, and UpdateRoom below passes an empty room. The operations
  // that read an argument without asking Has first need it to be given.
  add("SetLock", [this](Args args) { SetLock(args.Has(0) && args.Flag(0)); });
  add("UpdateRoom", [this](Args args) { UpdateRoom(args.Has(0) ? args.Text(0) : ""); });
  add("StartUpdateSubroom", [this](Args args) { StartUpdateSubroom(args.Text(0)); });
  add("InsertFastExecuterFunc", [this](Args args) { stepper_.InsertFastExecuterFunc(args.Text(0)); });
  add("AddInGameDoneOrder", [this](Args args) { stepper_.AddInGameDoneOrder(args.Text(0)); });
  add("BbtPrg", [this](Args args) { quick_tools_.BbtPrg(args.Text(0)); });

  add("BotStart", [this](Args) { bot_.BotStart(); });
  add("BotStop", [this](Args) { bot_.BotStop(); });
  add("BotStepHo", [this](Args) { bot_.BotStepHo(); });
  add("BotRestartCurrentLevel", [this](Args) { bot_.BotRestartCurrentLevel(); });
  add("BotMouseDown", [this](Args args) { bot_.BotMouseDown(args.Position(0)); });
  add("BotMouseUp", [this](Args args) { bot_.BotMouseUp(args.Position(0)); });
  add("BotMouseClick", [this](Args args) { bot_.BotMouseClick(args.Position(0)); });
  add("BotMouseMove", [this](Args args) { bot_.BotMouseMove(args.Position(0)); });
  add("BotMouseLeave", [this](Args args) { bot_.BotMouseLeave(args.Position(0)); });
  add("BotMouseDragDrop", [this](Args args) { bot_.BotMouseDragDrop(args.Position(0), args.Position(1)); });
}

}  // namespace

Catalog WithDeveloperTools(Catalog catalog) {
  // Init hands out lambdas that hold the address of the tools, so it runs once the object is at
  // its lasting place on the heap. Moving the pointer out afterwards does not move the object.
  catalog.make_cheater = [](Level& level) {
    auto tools = std::make_unique<DeveloperTools>(level);
    tools->Init();
    return tools;
  };
  return catalog;
}

}  // namespace qm
