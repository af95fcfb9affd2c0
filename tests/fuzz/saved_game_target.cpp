// The saved record, as any bytes at all: the game boots on it and either sets it aside or plays on from it
// to the saved room. Built with saved_game_mutator.cpp, the same target gets well-formed records to chew on.
#include <exception>

#include "fuzz/fuzz_target.h"
#include "fuzz/saved_game_run.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    qm::SavedGameRun run(qm::FuzzText(data, size));
    if (!run.Accepted()) return 0;
    run.Continue();
    run.CloseAndReread();
  } catch (const std::exception& error) {
    qm::FuzzFinding(error.what());
  }
  return 0;
}
