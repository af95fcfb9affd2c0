// The list of player profiles, each with one saved record, which is JSON text to the store.
// Files are numbered, so a profile's name is never a path.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/store/data_folder.h"

namespace qm {

// What ActiveProfileName answers in place of a name. No profile can bear these names.
inline constexpr std::string_view NoProfilesStatus = "<no profiles>";
inline constexpr std::string_view ProfileListDamagedStatus = "<profile list damaged>";

class ProfileStore {
 public:
  explicit ProfileStore(DataFolder& folder);

  std::string ActiveProfileName() const;
  // In creation order.
  std::vector<std::string> ListProfiles() const;

  // Refuses a name that is empty, taken, a status or not UTF-8. Only a first profile becomes the active one.
  bool CreateProfile(std::string_view name);
  // Deletes the record and stores the list. If the profile was active, the first one left becomes so.
  void RemoveProfile(std::string_view name);
  // An unknown name changes nothing.
  void SelectProfile(std::string_view name);

  // Fails without an active profile, and for a damaged file, which it sets aside. After a failed write it
  // gives the record last handed over.
  StoredText ReadActiveProfile();
  // For a record that is well-formed JSON and still of no use to the game.
  void SetAsideActiveProfile(const std::string& reason);

  // Stores the list, and `record` under the active profile if there is one. False when a write failed. A
  // record that its file already holds is not written again.
  bool StoreProfiles(JsonText record);
  bool StoreProfiles(std::string record) { return StoreProfiles(JsonText(std::move(record))); }
  bool StoreProfileList();

 private:
  struct Profile {
    std::string name;
    int number = 0;
    std::optional<JsonText> unwritten;
    // The text last written or read, which a read takes: while the file holds it, it is neither looked
    // through nor written again.
    std::string known;
  };

  void ParseList(const std::string& text);
  void RebuildList();
  Profile* Find(std::string_view name);
  bool IsListed(int number) const;

  DataFolder& folder_;
  std::vector<Profile> profiles_;
  std::string active_;
  std::string stored_list_;
  bool list_damaged_ = false;
};

}  // namespace qm
