/*
 * Leads from the command line to a running window: the arguments become host options, the host is
 * built from them, and the window loop gets a factory for the App. Exceptions on the way end as
 * one line on standard error and a failure status.
 */
#include "app/launch.h"

#include <filesystem>
#include <iostream>
#include <random>

#include "app/app.h"
#include "app/arguments.h"
#include "platform/desktop/frame_loop.h"
#include "platform/host.h"
#include "platform/services/folders.h"

namespace qm {
namespace {

ConfigValues ReadConfig(const Arguments& arguments) {
  ConfigValues values;
  if (!arguments.config_file.empty()) {
    // A file named by the user is added without a look whether it exists; the default one may be
    // absent.
    AddConfigFile(values, arguments.config_file);
  } else if (std::error_code error; std::filesystem::exists(DefaultConfigFile(), error)) {
    AddConfigFile(values, DefaultConfigFile());
  }
  // Added last, since these values hold over the file.
  for (const std::string& value : arguments.config_values) AddConfigValue(values, value);
  return values;
}

HostOptions MakeOptions(const Arguments& arguments, Build build) {
  const std::string share = ShareDir();
  if (!std::filesystem::is_directory(share + "/assets"))
    throw std::runtime_error("Cannot find " + share + "/assets");
  return {.asset_roots = {share},
          .sounds_dir = share + "/sounds",
          .data_dir = arguments.data_dir.empty() ? DefaultDataDir() : arguments.data_dir,
          .documents_dir = DefaultDocumentsDir(),
          .config = ReadConfig(arguments),
          .seed = std::random_device()(),
          .developer = build == Build::kDeveloper,
          .log = [](std::string_view line) { std::cerr << line << '\n'; }};
}

}  // namespace

int Launch(int argc, char** argv, Build build, const Catalog& catalog) {
  try {
    // Parsed before the host is built, so that --help and --version work without the asset folder.
    const Arguments arguments = ParseArguments(argc, argv, Config({}).ReadGameVersion());
    if (arguments.exit_status) return *arguments.exit_status;

    Host host(MakeOptions(arguments, build));
    // The factory holds the host and catalog by reference; both outlive RunWindow.
    return RunWindow(host, [&](Host&) { return std::make_unique<App>(host, catalog); });
  } catch (const std::exception& error) {
    std::cerr << "quillmark: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}

}  // namespace qm
