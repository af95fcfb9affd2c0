/*
 * Brings up a level in two steps: the constructor makes every service, then Start loads the string
 * tables, mounts the shared module, initialises the services and runs the catalog's function for
 * the requested level. InitLevelModules adds places one by one, and each mount also collects the
 * press lines of its nodes. The look-ahead calls only ready pictures or read scene files for
 * later, and make no Place.
 */
#include "game/shared/level.h"

#include "game/rules/common_impl.h"
#include "game/shared/cheater_hooks.h"
#include "game/shared/common.h"
#include "game/shared/dialogs/dialog_windows.h"
#include "game/shared/event_queue.h"
#include "game/shared/interface/interface.h"
#include "game/shared/room.h"
#include "game/shared/start_up.h"
#include "game/shared/subroom.h"
#include "platform/assets/assets.h"
#include "platform/host.h"
#include "platform/messages.h"

namespace qm {
namespace {

std::optional<Rename> RenameOf(const PlaceInfo& info) {
  if (!info.rename) return {};
  return Rename{info.rename->first, info.rename->second};
}

}  // namespace

Level::Level(Host& host, SavedGame& saved, const Catalog& catalog)
    : host(host), saved(saved), catalog(catalog), scene(host.assets, host.bus, host.diagnostics) {
// Services are made in list order and an accessor dereferences its pointer unchecked, so a
// constructor that asks for a service further down the list would dereference null.
#define QM_MAKE(Class, accessor) accessor##_ = std::make_unique<Class>(*this);
  QM_LEVEL_SERVICES(QM_MAKE)
#undef QM_MAKE
}

// Members go in reverse order of declaration: places first, then added modules, then services, and
// the scene after them. A place's destructor can therefore still reach its services.
Level::~Level() = default;

void Level::Start(const LevelRequest& request) {
  request_ = request;
  for (const char* table : {"assets/strings", "assets/strings_ce", "assets/strings_scr"}) {
    host.assets.LoadStringTable(table);
  }
  MountModule("assets/shared");
  // On this return the services exist but none has had its Init, and no level function has run.
  if (AwaitExpansionFiles()) return;

  loading_ = true;
#define QM_INIT(Class, accessor) accessor##_->Init();
  // A second pass over the list, so an Init may call any accessor, though services further down
  // have not yet run their own Init.
  QM_LEVEL_SERVICES(QM_INIT)
#undef QM_INIT
  catalog.levels.at(request.level)(*this, request);
  loading_ = false;
}

// Shows the loading picture while an Android build lacks its data.
bool Level::AwaitExpansionFiles() {
  if (host.config.PlatformName() != "android") return false;
  const std::string state = host.phone.CheckExpansionFiles();
  // Any other state lets Start go on. "error" shows the same picture as "download" but leaves
  // pinch and zoom alone.
  if (state != "download" && state != "error") return false;
  scene.SetNodeParent("spr_common_loading", LevelContentRoot);
  if (state == "download") {
    host.display.SetPinchInput(false);
    host.bus.BusSend(AllowZoomCommand{.zoom = false});
  }
  return true;
}

void Level::MountModule(std::string_view folder) { Mount(folder, {}); }

bool Level::Mount(std::string_view folder, const std::optional<Rename>& rename) {
  return host.assets.MountModule(scene, verbs, folder, rename,
                                 [this](const std::string& node, PropId property, std::string_view line) {
                                   // Only press lines are kept; when two mounts name the same
                                   // node, the later line wins.
                                   if (property == PropId::event_mdown)
                                     press_lines_.insert_or_assign(node, line);
                                 });
}

void Level::InitLevelModules(const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    const auto found = catalog.places.find(name);
    if (found == catalog.places.end()) continue;
    const PlaceInfo& info = found->second;
    // A refused place is still defined, made and initialised below, so FindPlace finds it and
    // IsRefused tells the difference.
    if (!Mount(info.folder, RenameOf(info))) refused_.insert(name);
    room().Define(name);
    game.relations[name] = {};
    (places_[name] = info.make(*this))->Init();
  }
}

Place* Level::FindPlace(Name name) const {
  const auto found = places_.find(name);
  return found == places_.end() ? nullptr : found->second.get();
}

void Level::LookAhead(Name place) {
  const auto found = catalog.places.find(place);
  if (found == catalog.places.end() || FindPlace(place)) return;
  // The scene is asked first, so a second call for the same place mounts nothing again.
  if (scene.Exists(place) || host.assets.MountLook(scene, found->second.folder, RenameOf(found->second))) {
    scene.PreparePictures(place);
  }
}

void Level::LookAheadAtInterface() {
  // One subtree, which the window readies as one batch.
  constexpr Name kLook = "look_ahead_interface";
  if (!scene.Exists(kLook)) {
    scene.CreateSceneNode(kLook, NodeKind::obj);
    for (const std::string& folder : host.assets.ModuleFolders("assets/interface")) {
      // "assets/interface/panel" gives "panel". Without a slash, npos + 1 wraps to 0 and the whole
      // string is kept.
      const std::string root = folder.substr(folder.rfind('/') + 1);
      // Widgets that the scene already has keep their parent and stay out of this batch.
      if (!scene.Exists(root) && host.assets.MountLook(scene, folder)) scene.SetNodeParent(root, kLook);
    }
  }
  scene.PreparePictures(kLook);
}

void Level::ReadAhead(LevelId chapter) {
  // The widgets first, since a chapter adds them before its places.
  std::vector<std::string> folders = host.assets.ModuleFolders("assets/interface");
  for (const auto& [name, info] : catalog.places) {
    if (info.level == chapter) folders.push_back(info.folder);
  }
  host.assets.ReadModulesAhead(folders);
}

const std::string* Level::PressLine(Name node) const {
  const auto found = press_lines_.find(node);
  return found == press_lines_.end() ? nullptr : &found->second;
}

void Level::CheaterReset() {
  if (!host.dev.IsDevMode() || !catalog.make_cheater) return;
  // The old tools are destroyed before the new ones are built, so the two never exist together.
  cheater_.reset();
  cheater_ = catalog.make_cheater(*this);
}

}  // namespace qm
