// The game's command line.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace qm {

struct Arguments {
  std::optional<int> exit_status;  // Set when all is said: after the help, the version or a mistake.
  std::string data_dir;            // Empty for the default, as is the next.
  std::string config_file;
  std::vector<std::string> config_values;  // "key=value"
};

Arguments ParseArguments(int argc, char** argv, const std::string& version);

}  // namespace qm
