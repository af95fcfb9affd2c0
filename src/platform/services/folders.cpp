/*
 * Builds the paths from the executable's own place and GLib's user directories, without creating
 * anything.
 */
#include "platform/services/folders.h"

#include <glib.h>

#include <filesystem>

namespace qm {

std::string ShareDir() {
  // The first parent drops the program's name, the second its folder: "/opt/game/bin/play" leads
  // to "/opt/game/share/quillmark".
  return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/quillmark";
}

std::string DefaultDataDir() { return std::string(g_get_user_data_dir()) + "/quillmark"; }

std::string DefaultConfigFile() { return std::string(g_get_user_config_dir()) + "/quillmark/quillmark.conf"; }

std::string DefaultDocumentsDir() {
  const char* documents = g_get_user_special_dir(G_USER_DIRECTORY_DOCUMENTS);
  return documents ? documents : std::string(g_get_home_dir()) + "/Documents";
}

}  // namespace qm
