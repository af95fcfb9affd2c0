// The record in memory and its way to and from the profile store. It lasts the whole run.
#pragma once

#include "game/shared/profile_data.h"

namespace qm {

class Host;

class SavedGame {
 public:
  enum class Read { kFailed, kNeverStored, kRead };

  explicit SavedGame(Host& host) : host_(host) {}

  // Replaces the record by the current profile's. A file that cannot be used is set aside, and the record
  // stays.
  Read ReadActiveProfile();
  // Stores the profile list and, unless it is a placeholder, the record.
  void StoreProfiles();

  // From now on the record in memory is the current profile's own.
  void Adopt() { is_placeholder_ = false; }
  // Until the next read or Adopt, the record is nobody's and is never stored.
  void MarkPlaceholder() { is_placeholder_ = true; }

  ProfileData profile_data;

 private:
  Host& host_;
  bool is_placeholder_ = true;
  std::string stored_;  // The text last handed to the store, which is read back by the next level.
  RecordWriter writer_;
  RecordReader reader_;
};

}  // namespace qm
