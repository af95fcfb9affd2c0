// The mini-games of chapter 2.
#pragma once

#include "game/levels/common/mini_game_scene.h"

namespace qm {

std::unique_ptr<Place> MakeBehindGlass(Level& level, Variant variant);
std::unique_ptr<Place> MakeControlPanel(Level& level, Variant variant);
std::unique_ptr<Place> MakeEngraving(Level& level, Variant variant);

// Each writer belongs to the maker of the same name above; AddLevel2MiniGames registers the two
// together, so a new mini-game needs both.
void WriteBehindGlassStart(Fields& saved);
void WriteControlPanelStart(Fields& saved);
void WriteEngravingStart(Fields& saved);

}  // namespace qm
