/*
 * Runs the lines typed into the game's console and works its on-screen keyboard. Init takes over
 * the level's verbs and adds operations for places, events, the inventory and the HUD widgets. A
 * key press appends the text of its label to the entry line, and Run compiles that line against
 * the verbs and executes it. Two flags, for digits and for shift, choose the layout, and Update
 * writes it onto the labels.
 */
#include "game/cheater/console.h"

#include <array>
#include <stdexcept>

#include "game/shared/common.h"
#include "game/shared/interface/interface.h"
#include "game/shared/level.h"

namespace qm {
namespace {

constexpr Name kKeyboard = "cheater_console_keyboard_keys";

// A row has one character for each key; a blank stands for a special key.
using Layout = std::array<std::string_view, 4>;
// The four layouts must agree in row lengths and in the places of their blanks, since Update
// relabels the same keys and InitKeyboard binds the special ones by number: 1/11, 3/1, 3/9, 4/1
// and 4/3.
constexpr Layout kLetters = {"qwertyuiop ", "asdfghjkl", " zxcvbnm ", " , ."};
constexpr Layout kCapitals = {"QWERTYUIOP ", "ASDFGHJKL", " ZXCVBNM ", " , ."};
constexpr Layout kDigits = {"1234567890 ", "#/{}()*:\"", " []+=-_; ", " , ."};
constexpr Layout kShiftedDigits = {"1234567890 ", "#\\{}()*:'", " []+=-_; ", " , ."};

std::string KeyPicture(int row, int column) { return Cat("spr_", kKeyboard, "_", row, "_", column); }
std::string KeyLabel(int row, int column) { return Cat("txt_", kKeyboard, "_", row, "_", column); }

template <class Visit>
void ForEachKey(const Layout& layout, Visit visit) {
  // Rows and columns count from 1, as in the node names, so the key after "p" is row 1, column 11.
  // One byte is taken for each key, so a layout can hold only single-byte characters.
  for (int row = 1; row <= std::ssize(layout); ++row) {
    const std::string_view keys = layout[row - 1];
    for (int column = 1; column <= std::ssize(keys); ++column) visit(row, column, keys.substr(column - 1, 1));
  }
}

}  // namespace

void Console::Init() {
  // This assignment replaces the whole table, so it must come before anything is registered.
  verbs = level.verbs;
  RegisterGameOperations();
  const auto clear = [this] {
    SetLine("");
    LogTrace("ConsoleClearDown");
  };
  BindButton("spr_cheater_console_clear", clear, 1);
  BindButton("spr_cheater_console_keyboard", [this] { ToggleKeyboard(); });
  InitKeyboard();
}

void Console::RegisterGameOperations() {
  using Args = const VerbArgs&;
  // Each operation answers to three module names, so "common.GotoRoom", "cmn.GotoRoom" and
  // "common_impl.GotoRoom" do the same.
  const auto core = [this](Name name, const Verbs::Operation& operation) {
    for (const Name module : {"common", "cmn", "common_impl"})
      verbs.Register(Cat(module, ".", name), operation);
  };
  core("GotoRoom", [this](Args args) {
    // An unknown name is refused here, before any change of room begins.
    if (!level.FindPlace(args.Text(0))) throw std::invalid_argument(Cat("no place ", args.Text(0)));
    GotoRoom(args.Text(0));
  });
  core("LevelSwitch", [this](Args args) {
    // The menu is entered through a MenuEntry and the other levels by their id.
    const auto id = ParseLevelId(args.Text(0));
    if (!id) throw std::invalid_argument(Cat("no level ", args.Text(0)));
    *id == LevelId::menu ? common().LevelSwitch(MenuEntry::game) : common().LevelSwitch(*id);
  });
  core("GotoSubRoom", [this](Args args) { subroom().GotoSubRoom(args.Text(0)); });
  core("CloseSubRoom", [this](Args) { subroom().CloseSubRoom(); });
  core("SetEventDone", [this](Args args) { SetEventDone(args.Text(0)); });
  core("CallEventHandler", [this](Args args) { CallEventHandler(args.Text(0)); });
  core("Lock", [this](Args args) { Lock(args.Flag(0)); });
  core("ShowBbt", [this](Args args) { ShowBbt(args.Text(0)); });

  verbs.Register("interface.InventoryItemAdd",
                 [this](Args args) { interface().InventoryItemAdd(args.Text(0)); });
  verbs.Register("interface.InventoryItemRemove",
                 [this](Args args) { interface().InventoryItemRemove(args.Text(0)); });
  verbs.Register("interface.CheaterStep", [this](Args) { interface().CheaterStep(); });
  // Only widgets that hang under the hub at this moment get the two verbs. The lambdas keep their
  // own copy of the name, as the loop variable is gone when they run.
  for (const std::string& widget : scene.GetNodeFamily(HudWidgetHub).children) {
    verbs.Register(widget + ".Show",
                   [this, widget](Args) { scene.SetSceneProps(widget, {prop::visible = true}); });
    verbs.Register(widget + ".Hide",
                   [this, widget](Args) { scene.SetSceneProps(widget, {prop::visible = false}); });
  }
  for (const std::string& name : level.game.room_names) {
    Place* place = level.FindPlace(name);
    // A name without a place object gets no Skip or Reset. The lambdas keep the bare pointer, so
    // the places must live as long as these verbs are used.
    if (!place) continue;
    verbs.Register(name + ".Skip", [place](Args args) { place->Skip(args.Text(0)); });
    verbs.Register(name + ".Reset", [place](Args args) { place->Reset(args.Text(0)); });
  }
}

void Console::Run() {
  const std::string line = Line();
  // Nothing is run when the line does not compile; it is only logged.
  if (const auto script = verbs.Compile(line)) return (*script)();
  LogTrace(Cat("ERROR console can't execute '", line, "'"));
}

void Console::InitKeyboard() {
  // The label is read at the press, so one binding serves all the layouts. The loop binds the
  // blank keys too, and their own actions are set after it.
  ForEachKey(kLetters, [this](int row, int column, std::string_view) {
    BindButton(
        KeyPicture(row, column), [this, row, column] { Append(scene.Props(KeyLabel(row, column)).text); }, 1);
  });
  OnPress(KeyPicture(1, 11), [this] { Backspace(); });
  OnPress(KeyPicture(3, 1), [this] { ShiftDown(); });
  OnPress(KeyPicture(3, 9), [this] {
    ConsoleDown();
    ToggleKeyboard();
  });
  OnPress(KeyPicture(4, 1), [this] { Switch(); });
  OnPress(KeyPicture(4, 3), [this] { Append(" "); });
  // Update passes over blanks, so this label is written once and stays.
  scene.SetSceneProps(KeyLabel(3, 1), {prop::text = "shift"});
}

void Console::ToggleKeyboard() {
  SetShown(kKeyboard, !scene.Props(kKeyboard).visible);
  // Opening and closing both go back to small letters, whatever layout was left.
  digits_ = shift_ = false;
  Update();
}

void Console::Update() {
  // With digits on, the second key of the second row gives a slash, and with shift as well a
  // backslash; with both off it gives "s".
  const Layout& layout = digits_ ? (shift_ ? kShiftedDigits : kDigits) : (shift_ ? kCapitals : kLetters);
  ForEachKey(layout, [this](int row, int column, std::string_view symbol) {
    if (symbol != " ") scene.SetSceneProps(KeyLabel(row, column), {prop::text = symbol});
  });
  scene.SetSceneProps(KeyLabel(4, 1), {prop::text = digits_ ? "abc" : "123"});
}

void Console::Append(std::string_view symbol) {
  SetLine(Cat(Line(), symbol));
  // Shift holds for one symbol. ShiftDown is a toggle, so it may be called only while shift is on,
  // or it would turn it on.
  if (shift_) ShiftDown();
}

void Console::ShiftDown() {
  shift_ = !shift_;
  Update();
}

void Console::Switch() {
  digits_ = !digits_;
  // Shift does not carry over between letters and digits.
  shift_ = false;
  Update();
}

// The entry's own editing takes a whole character off, however many bytes it has.
void Console::Backspace() { scene.TypeKey(EditKey::kBackspace); }

void Console::ConsoleDown() {
  LogTrace("ConsoleDown");
  // Neither this nor Run clears the entry, so the line can be run again or edited.
  Run();
  common().LogTrace(Cat("Code executed: ", Line()));
}

}  // namespace qm
