/*
 * Keeps the player profiles in memory and mirrors them, through DataFolder, to a list file and one
 * numbered record file each. Construction reads the list, or rebuilds it from the records when it
 * is damaged. Creating or selecting a profile changes memory alone, so the caller must follow with
 * StoreProfiles or StoreProfileList; removing one stores the list itself. A record handed to
 * StoreProfiles waits in `unwritten` until its write succeeds, then becomes `known`, which lets
 * later calls skip work on the same text.
 */
#include "platform/store/profile_store.h"

#include <fmt/core.h>
#include <glib.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/base/diagnostics.h"

namespace qm {
namespace {

using Json = nlohmann::json;
using Outcome = StoredText::Outcome;

constexpr const char* kListFile = "profiles.json";

std::string RecordFile(int number) { return "profile-" + std::to_string(number) + ".json"; }

// The number of the profile whose record the file is, if it is one.
std::optional<int> NumberOf(std::string_view file) {
  constexpr std::string_view kFront = "profile-", kBack = ".json";
  if (!file.starts_with(kFront) || !file.ends_with(kBack)) return std::nullopt;
  const std::string_view digits = file.substr(kFront.size(), file.size() - kFront.size() - kBack.size());
  int number = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  // Writing the number back refuses other spellings: "profile-007.json" parses as 7, but record 7
  // is "profile-7.json".
  if (error != std::errc() || end != digits.data() + digits.size() || number <= 0 ||
      RecordFile(number) != file) {
    return std::nullopt;
  }
  return number;
}

// The length is passed since a view need not end in a NUL. A name that is not UTF-8 would make the
// dump in StoreProfileList throw.
bool IsValidName(std::string_view name) {
  return !name.empty() && name != NoProfilesStatus && name != ProfileListDamagedStatus &&
         g_utf8_validate_len(name.data(), name.size(), nullptr);
}

}  // namespace

ProfileStore::ProfileStore(DataFolder& folder) : folder_(folder) {
  StoredText list = folder_.Read(kListFile);
  // A list that was never stored is not damaged: the store starts empty, and no records are looked
  // for.
  list_damaged_ = list.outcome == Outcome::kFailed;
  if (list.outcome == Outcome::kRead) {
    try {
      ParseList(list.text);
      stored_list_ = std::move(list.text);
    } catch (const std::exception& error) {
      folder_.SetAside(kListFile, error.what());
      // ParseList adds profiles as it goes, so a bad third entry leaves two behind; they must go
      // before RebuildList adds its own.
      profiles_.clear();
      active_.clear();
      list_damaged_ = true;
    }
  }
  if (list_damaged_) RebuildList();
}

// A record does not hold its profile's name, so each one that reads is listed as "Player <number>". Numbers
// are given lowest first, so their order is the order of creation as far as it can be known. The profile
// whose record was written last, and so played last, is the active one.
void ProfileStore::RebuildList() {
  std::vector<DataFolder::File> records;
  for (DataFolder::File& file : folder_.Files()) {
    if (NumberOf(file.name)) records.push_back(std::move(file));
  }
  // By number and not by name, so that 10 comes after 2.
  std::ranges::sort(records, {}, [](const DataFolder::File& file) { return *NumberOf(file.name); });
  std::optional<DataFolder::File> last;
  for (const DataFolder::File& file : records) {
    StoredText record = folder_.Read(file.name);
    if (record.outcome != Outcome::kRead) continue;
    const int number = *NumberOf(file.name);
    profiles_.push_back(
        {.name = "Player " + std::to_string(number), .number = number, .known = std::move(record.text)});
    // Records come in rising number, so of two written at the same time the higher number wins.
    if (!last || file.written >= last->written) {
      last = file;
      active_ = profiles_.back().name;
    }
  }
  if (profiles_.empty()) return;
  list_damaged_ = false;
  folder_.diagnostics().HostLog(fmt::format("The profile list is rebuilt from {} records", profiles_.size()));
  StoreProfileList();
}

void ProfileStore::ParseList(const std::string& text) {
  const Json list = Json::parse(text);
  for (const Json& entry : list.at("profiles").get_ref<const Json::array_t&>()) {
    const Json& number = entry.at("number");
    // A number beyond int would wrap round, into another profile's record or a name of no profile.
    if (!number.is_number_unsigned() || number.get<std::uint64_t>() > std::numeric_limits<int>::max()) {
      throw std::runtime_error("a profile has no number, or one out of range");
    }
    Profile profile{entry.at("name"), number.get<int>()};
    if (!IsValidName(profile.name) || Find(profile.name) || IsListed(profile.number)) {
      throw std::runtime_error("a profile has a bad name or is listed twice");
    }
    profiles_.push_back(std::move(profile));
  }
  // The first profile stands in when "active" is missing or names nobody, since SelectProfile then
  // changes nothing.
  if (!profiles_.empty()) active_ = profiles_.front().name;
  SelectProfile(list.value("active", ""));
}

std::string ProfileStore::ActiveProfileName() const {
  if (!active_.empty()) return active_;
  return std::string(list_damaged_ ? ProfileListDamagedStatus : NoProfilesStatus);
}

std::vector<std::string> ProfileStore::ListProfiles() const {
  std::vector<std::string> names;
  names.reserve(profiles_.size());
  for (const Profile& profile : profiles_) names.push_back(profile.name);
  return names;
}

// Takes the lowest number that neither the list nor a file uses: with 1 and 3 listed and a stray
// "profile-2.json", the new profile gets 4.
bool ProfileStore::CreateProfile(std::string_view name) {
  if (!IsValidName(name) || Find(name)) return false;
  // A record that a damaged list has left behind keeps its file.
  int number = 1;
  while (IsListed(number) || folder_.Exists(RecordFile(number))) ++number;
  profiles_.push_back({std::string(name), number});
  if (active_.empty()) active_ = name;
  // Otherwise, removing the last profile later would report a damaged list in place of no
  // profiles.
  list_damaged_ = false;
  return true;
}

void ProfileStore::RemoveProfile(std::string_view name) {
  const Profile* profile = Find(name);
  if (!profile) return;
  // Copied first, because erasing from the vector leaves `profile` pointing at another element or
  // past the end.
  const int number = profile->number;
  std::erase_if(profiles_, [&](const Profile& each) { return each.number == number; });
  if (!Find(active_)) active_ = profiles_.empty() ? "" : profiles_.front().name;
  // In this order, no list on disk ever names a record that is gone.
  if (StoreProfileList()) folder_.Remove(RecordFile(number));
}

void ProfileStore::SelectProfile(std::string_view name) {
  if (Find(name)) active_ = name;
}

StoredText ProfileStore::ReadActiveProfile() {
  Profile* profile = Find(active_);
  if (!profile) return {Outcome::kFailed};
  if (profile->unwritten) return {Outcome::kRead, profile->unwritten->text};
  StoredText stored = folder_.Read(RecordFile(profile->number), profile->known);
  // Cleared after a failed read, so that StoreProfiles writes the next record even if it equals
  // the old text.
  profile->known = stored.outcome == Outcome::kRead ? stored.text : std::string();
  return stored;
}

void ProfileStore::SetAsideActiveProfile(const std::string& reason) {
  Profile* profile = Find(active_);
  if (!profile) return;
  // If kept, the refused record would be given by the next read and written by the next
  // StoreProfiles.
  profile->unwritten.reset();
  profile->known.clear();
  folder_.SetAside(RecordFile(profile->number), reason);
}

bool ProfileStore::StoreProfiles(JsonText record) {
  if (Profile* active = Find(active_)) active->unwritten = std::move(record);

  bool stored = StoreProfileList();
  // Not only the active profile: a record whose write failed before another profile was selected
  // is still waiting.
  for (Profile& profile : profiles_) {
    if (!profile.unwritten) continue;
    const std::string file = RecordFile(profile.number);
    // The file is read, not trusted, since anything else may have changed it.
    const bool held = !profile.known.empty() && profile.unwritten->text == profile.known &&
                      folder_.Holds(file, profile.known);
    if (held || folder_.Write(file, *profile.unwritten)) {
      profile.known = std::move(profile.unwritten->text);
      profile.unwritten.reset();
    } else {
      stored = false;
    }
  }
  return stored;
}

bool ProfileStore::StoreProfileList() {
  // No list file is made before there is a first profile; once a list is stored, removing the last
  // profile writes an empty one.
  if (profiles_.empty() && stored_list_.empty()) return true;

  Json list{{"active", active_}, {"profiles", Json::array()}};
  for (const Profile& profile : profiles_) {
    list["profiles"].push_back({{"name", profile.name}, {"number", profile.number}});
  }
  std::string text = list.dump(2) + "\n";
  // Compared with the last text stored, not with the disk. That text is replaced only after a
  // successful write, so a failed one is tried again at the next call.
  if (text != stored_list_ && !folder_.Write(kListFile, text)) return false;
  stored_list_ = std::move(text);
  return true;
}

// The pointer is into the vector and holds only until a profile is added or removed. An empty
// `active_` finds nothing, since no profile has an empty name.
ProfileStore::Profile* ProfileStore::Find(std::string_view name) {
  const auto found = std::ranges::find(profiles_, name, &Profile::name);
  return found == profiles_.end() ? nullptr : &*found;
}

bool ProfileStore::IsListed(int number) const {
  return std::ranges::find(profiles_, number, &Profile::number) != profiles_.end();
}

}  // namespace qm
