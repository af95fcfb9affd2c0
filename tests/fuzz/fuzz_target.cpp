/*
 * Turns a failed check into a printed message and an abort.
 */
#include "fuzz/fuzz_target.h"

#include <cstdlib>
#include <iostream>

namespace qm {

void FuzzFinding(std::string_view what) {
  std::cerr << "Fuzz finding: " << what << std::endl;
  std::abort();
}

}  // namespace qm
