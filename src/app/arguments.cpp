/*
 * Fills an Arguments value from the command line with CLI11, where a parse error becomes an exit
 * status instead of an exception for the caller.
 */
#include "app/arguments.h"

#include <CLI/CLI.hpp>

namespace qm {

Arguments ParseArguments(int argc, char** argv, const std::string& version) {
  Arguments arguments;
  CLI::App program("Quillmark, a hidden-object puzzle adventure.");
  program.set_version_flag("--version", "Quillmark " + version);
  program
      .add_option("--data-dir", arguments.data_dir,
                  "Profiles and settings (default: $XDG_DATA_HOME/quillmark)")
      ->type_name("DIR");
  program
      .add_option("--config", arguments.config_file,
                  "Configuration values (default: $XDG_CONFIG_HOME/quillmark/quillmark.conf)")
      ->type_name("FILE");
  // Takes one value per use, as in `--set a=1 --set b=2`; a vector option would otherwise swallow
  // the words after it.
  program.add_option("--set", arguments.config_values, "A configuration value, which holds over the file")
      ->type_name("KEY=VALUE")
      ->allow_extra_args(false);

  try {
    program.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // Help and version requests arrive here too: exit() prints their text and returns 0, and a
    // non-zero status for a mistake.
    arguments.exit_status = program.exit(error);
  }
  return arguments;
}

}  // namespace qm
