// The life of a mini-game that fills the screen: its music, its buttons, its saved state and its win.
// A game supplies BindHandlers, Restore and Skip, and calls Win.
#pragma once

#include "game/levels/common/replayable_place.h"

namespace qm {

class MiniGameScene : public ReplayablePlace {
 public:
  struct Facts {
    Name base;                       // Names its texts, pictures and sounds: "escape".
    Name room;                       // The short name of the room that its back gate leads to.
    Name next_room;                  // Where the story's win leads: "rm_yard". Empty to stay.
    Name opens_with;                 // An event that the story needs done before play begins, if any.
    Name win_cue;                    // Music for the story's win, if any.
    bool own_music = false;          // It does without the mini-games' tune.
    bool start_sound = false;        // The buttons come in with a flourish.
    bool replay_counts_win = false;  // The replay's win sounds, counts and plays its cue as the story's does.
  };

  MiniGameScene(Level& level, Variant variant, const Facts& facts);

  void Init() final;
  void PreOpen() final;
  void Open() final;
  void PreClose() final;
  void Close() final;
  // Forgets the saved state and restores from nothing.
  void Reset(Name event) override;

 protected:
  virtual void BindHandlers() = 0;
  // Hint records, item uses and rewards, which a replay does without.
  virtual void InitStoryRole() {}
  // Takes the state from `saved`, or starts afresh if it is missing or unsound, and shows it.
  // Runs at every visit for which the game is playable, and at a reset.
  virtual void Restore(const Fields& saved) = 0;
  // At the win, and when a won game is entered after a load.
  virtual void ShowWon() {}
  // What the story needs done before play begins: `opens_with`, unless a game needs more.
  virtual bool IsOpened() const;
  // Every visit, once the black has gone, and as the player has left.
  virtual void OnEnter() {}
  virtual void OnLeave() {}

  Fields& Saved() const { return entry().fields; }
  // Opened and not yet won.
  bool IsPlayable() const;
  // Brings the buttons in. Open does so; a game that is opened while on screen calls it itself.
  void Begin();
  // Unlocks the input, marks the win and leaves.
  void Win();

 private:
  Facts facts_;
  bool win_cue_playing_ = false;  // Since the win, until the player has left.
};

// Writes a game's start state into its saved fields, with no scene at hand.
using WriteStartState = void (*)(Fields& saved);

// Enters "mg_<base>" of this chapter in the catalog, and its replay.
void AddMiniGame(Catalog& catalog, LevelId chapter, Name base, MakeReplayablePlace make,
                 WriteStartState start);

}  // namespace qm
