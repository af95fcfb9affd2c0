// A line of the developer console, typed into the debug panel's entry in the crater and run with Enter.
#include <iostream>
#include <set>

#include "fuzz/fuzz_target.h"
#include "fuzz/saved_game_run.h"
#include "platform/system_events.h"

namespace qm {
namespace {

constexpr std::string_view kHandlerFault = "A handler threw: ";
constexpr double kSecondsAfterTheLine = 2;

// Just past the opening scenes.
std::string CraterRecord() {
  ProfileData record;
  record.see_tutorial.emplace().no = TutorialRecord::Answer::skipall;
  ProgressSet& story = record.Set(SetId::std);
  story.common.gamestart = true;
  story.common.currentroom = "rm_crater";
  for (const char* event : {"beg_level1", "opn_crater", "see_intro", "see_help"})
    story.entries[event].done = true;
  return ToJson(record);
}

// The console's operations refuse what they cannot do by throwing, which the game logs and goes past. Each
// new message is shown once, to be looked at.
void NoteHandlerFault(const PlayFailure& failure) {
  static std::set<std::string> seen;
  const std::string what = failure.what();
  if (!what.starts_with(kHandlerFault)) throw;
  if (seen.insert(what).second) std::cerr << "The console refused a line: " << what << "\n";
}

void RunLine(std::string_view line) {
  static const std::string record = CraterRecord();
  SavedGameRun run(record, {.developer = true, .fail_on_content_fault = false});
  run.Continue();
  GamePlayer& player = run.player();
  player.Key(kKeyF1, /*alt=*/true);
  player.Press("spr_cheater_execute_back");
  if (!line.empty()) player.Type(line);
  try {
    player.Key(kKeyEnter);
  } catch (const PlayFailure& failure) {
    NoteHandlerFault(failure);
  }
  if (player.IsClosed()) return;
  player.Wait(kSecondsAfterTheLine);
  run.CloseAndReread();
}

}  // namespace
}  // namespace qm

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    qm::RunLine(qm::FuzzText(data, size));
  } catch (const std::exception& error) {
    qm::FuzzFinding(error.what());
  }
  return 0;
}
