// What the walker must know of each chapter of the story and of the bonus chapter that the hint records do
// not tell it.
#pragma once

#include <span>
#include <vector>

#include "game/shared/chapter.h"
#include "game/shared/profile_data.h"
#include "platform/scene/scene.h"

namespace qm {

// Collectibles have no hint records.
struct Collectible {
  Name event;
  Name room;
  Name close_up;  // Empty for one that lies in the room.
};

// A view inside a close-up that a press there opens. A load leaves it shut, as it leaves the close-up.
struct InnerView {
  Name view;
  Name opener;
};

// A film that closing the game broke off stays due, with no hint record of its own: it plays again as the
// view of the step that began it opens.
struct ResumedFilm {
  Name event;
  Name begun_by;
};

struct WalkedChapter {
  LevelId level;
  std::vector<QuestRow> (*quest)();
  std::span<const Collectible> collectibles;
  Name last_event;     // Its end, which switches to the next chapter,
  LevelId next_level;  // which the story then stands in,
  Name next_room;      // at this room.
  // A step after which some places are shut for good: everything else is done first. Empty if none.
  Name point_of_no_return;
  // A room that is left alone while this event is open, since the way there is by it.
  Name way_back;
  Name way_back_from;
  std::span<const InnerView> inner_views;
  std::span<const ResumedFilm> resumed_films;
  // What the main menu then tells, once, that the win has opened.
  Name notice;
};

// The chapters of the story in its order, and then the bonus chapter.
std::span<const WalkedChapter> WalkedChapters();
const WalkedChapter* FindChapter(LevelId level);
// The chapter whose quest has the event, or nothing.
const WalkedChapter* ChapterWithEvent(Name event);

}  // namespace qm
