// The SDL window with its renderer: resizable, or covering the screen.
#pragma once

#include <memory>

#include "platform/services/display.h"

struct SDL_Renderer;
struct SDL_Window;

namespace qm {

class Window : public DisplayBackend {
 public:
  // It is the backend of `display` for as long as it lives. Throws std::runtime_error when there is no
  // screen.
  explicit Window(Display& display);
  ~Window() override;

  bool SetFullscreen(bool fullscreen) override;
  Size ScreenPixelSize() const override;
  Size AppPixelSize() const override;

  SDL_Renderer* sdl_renderer() const { return renderer_.get(); }
  // Pointer events come in the window's units, which are not pixels on every screen.
  Point ToPixel(int x, int y) const;
  int RefreshRate() const;

 private:
  struct Video {
    Video();
    ~Video();
  };

  Display& display_;
  Video video_;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
  std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer_;
};

}  // namespace qm
