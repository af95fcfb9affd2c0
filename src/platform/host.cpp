/*
 * Builds the platform's services on one another and writes the settings back to the data folder.
 */
#include "platform/host.h"

#include "platform/assets/assets.h"

namespace qm {

// Members are built in the order the header declares them, whatever the order here, so each must
// be declared after those it is given.
Host::Host(HostOptions options)
    : diagnostics(std::move(options.log)),
      random(options.seed),
      config(std::move(options.config)),
      data_folder_(options.data_dir, diagnostics),
      settings_(ReadSettings(data_folder_)),
      assets_(std::make_unique<Assets>(
          std::vector<std::filesystem::path>(options.asset_roots.begin(), options.asset_roots.end()),
          diagnostics)),
      assets(*assets_),
      display(settings_, config, bus),
      sound(settings_, config, SoundFiles(assets, options.sounds_dir, diagnostics)),
      profiles(data_folder_),
      desktop(options.documents_dir, assets, sound, diagnostics),
      phone(*this),
      dev(*this, options.developer) {}

// Defined here because destroying `assets_` needs the complete Assets type.
Host::~Host() = default;

bool Host::StoreSettings() { return WriteSettings(data_folder_, settings_); }

}  // namespace qm
