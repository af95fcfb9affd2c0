// The platform's services that last the whole run. All of them work without a window.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/diagnostics.h"
#include "platform/base/random.h"
#include "platform/scene/bus.h"
#include "platform/services/config.h"
#include "platform/services/desktop_services.h"
#include "platform/services/developer_services.h"
#include "platform/services/display.h"
#include "platform/services/phone_bridge.h"
#include "platform/services/sound.h"
#include "platform/store/data_folder.h"
#include "platform/store/profile_store.h"
#include "platform/store/settings.h"

namespace qm {

class Assets;

struct HostOptions {
  std::vector<std::string> asset_roots;  // Each holds an assets/ tree; the first that has a file wins.
  std::string sounds_dir;                // The rendered sounds. Without it the game is silent.
  std::string data_dir;                  // Profiles and settings.
  std::string documents_dir;             // Exports and screenshots.
  ConfigValues config;
  std::uint64_t seed = 1;
  bool developer = false;
  Diagnostics::Sink log;
};

class Host {
 public:
  // Throws std::runtime_error when another copy of the game is using the data folder.
  explicit Host(HostOptions options);
  ~Host();

  // False when the write failed, which is also logged.
  bool StoreSettings();

  // Asks whoever runs the application to close it after this tick.
  void ExitApplication(int status = 0) { exit_status_ = status; }
  std::optional<int> ExitStatus() const { return exit_status_; }

  Diagnostics diagnostics;
  Bus bus;
  Random random;
  Config config;

 private:
  // Declared here because the services below are built on them.
  DataFolder data_folder_;
  Settings settings_;
  std::unique_ptr<Assets> assets_;
  std::optional<int> exit_status_;

 public:
  Assets& assets;
  Display display;
  Sound sound;
  ProfileStore profiles;
  DesktopServices desktop;
  PhoneBridge phone;
  DeveloperServices dev;
};

}  // namespace qm
