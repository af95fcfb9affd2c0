/*
 * Moves the current profile's record between the store and profile_data; a text equal to the last
 * one stored here is read by reader_ and not by the full parse.
 */
#include "game/shared/saved_game.h"

#include "game/shared/messages.h"
#include "platform/host.h"

namespace qm {

SavedGame::Read SavedGame::ReadActiveProfile() {
  const StoredText stored = host_.profiles.ReadActiveProfile();
  if (stored.outcome == StoredText::Outcome::kFailed) return Read::kFailed;
  if (stored.outcome == StoredText::Outcome::kNeverStored) return Read::kNeverStored;

  auto record = stored.text == stored_ ? reader_.ReadWritten(stored.text) : ParseProfileData(stored.text);
  if (!record) {
    host_.profiles.SetAsideActiveProfile("it is not a saved game");
    return Read::kFailed;
  }
  // Assigned only now, so a failed read leaves the old record whole.
  profile_data = std::move(*record);
  Adopt();
  return Read::kRead;
}

void SavedGame::StoreProfiles() {
  if (is_placeholder_) {
    host_.profiles.StoreProfileList();
    return;
  }
  // Goes out before Write, so that changes already made to profile_data by its receivers reach the
  // stored text.
  host_.bus.BusSend(RecordStoringEvent{});
  JsonText record = writer_.Write(profile_data);
  stored_ = record.text;
  host_.profiles.StoreProfiles(std::move(record));
}

}  // namespace qm
