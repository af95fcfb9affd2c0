// The pointer's look in the window. A cursor picture's hot spot is the origin of its drawing.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/services/display.h"

struct SDL_Cursor;

namespace qm {

class Assets;

class Cursors {
 public:
  explicit Cursors(Assets& assets) : assets_(assets) {}

  // The picture with `scale` pixels to the unit; the system cursor when there is no picture.
  void Show(const PointerImage& image, double scale);
  // The system's busy cursor, until the next Show.
  void ShowBusy();

 private:
  struct Free {
    void operator()(SDL_Cursor* cursor) const;
  };
  using Cursor = std::unique_ptr<SDL_Cursor, Free>;

  SDL_Cursor* Picture(const std::string& res);
  SDL_Cursor* System(int id);

  Assets& assets_;
  double scale_ = 0;
  std::map<std::string, Cursor> pictures_;
  std::map<int, Cursor> system_;
};

}  // namespace qm
