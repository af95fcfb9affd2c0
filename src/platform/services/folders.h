// Where the game's files are on this machine.
#pragma once

#include <string>

namespace qm {

// <executable>/../share/quillmark, which holds assets/ and sounds/, in the build tree as when installed.
std::string ShareDir();

// By the XDG conventions.
std::string DefaultDataDir();
std::string DefaultConfigFile();
std::string DefaultDocumentsDir();

}  // namespace qm
