// Stretchable frames: a picture "grd_<name>" whose corners keep their size, and nine anchors "pnt_<name>_*".
#pragma once

#include "platform/scene/scene.h"

namespace qm {

struct GridLayout {
  // One axis. A value of 0 does not apply.
  struct Axis {
    double fixed = 0;
    double border = 0;
    double min = 0;
    double max = 0;
  };

  Size corner;
  Size mid;  // The smallest middle cell.
  Axis w;
  Axis h;
};

// The frame's size around content of this size.
Size GetParamsForGrid(const GridLayout& grid, Size content);
// Lays the frame out, never smaller than two corners and a middle cell, and gives the size it took.
// The nodes of a copied frame end in `suffix`.
Size FrameGridSet(Scene& scene, Name name, const GridLayout& grid, Size wanted, std::string_view suffix = {});

}  // namespace qm
