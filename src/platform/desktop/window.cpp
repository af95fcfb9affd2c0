#include "platform/desktop/window.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>

namespace qm {
namespace {

constexpr const char* kTitle = "Quillmark";
constexpr double kShareOfScreen = 0.88;  // Of a new window.
constexpr int kMinWidth = 512;
constexpr int kMinHeight = 384;
constexpr int kUsualRefreshRate = 60;

[[noreturn]] void Fail(const char* reason) {
  throw std::runtime_error(std::string("Cannot open a window: ") + reason);
}

SDL_Window* OpenWindow(const Display& display) {
  double scale = 1;
  if (SDL_Rect usable; SDL_GetDisplayUsableBounds(0, &usable) == 0) {
    scale = kShareOfScreen * std::min(usable.w / display.LayoutWidth(), usable.h / kFieldHeight);
  }
  const Uint32 mode = display.QueryFullscreen() ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0;
  SDL_Window* window = SDL_CreateWindow(
      kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(display.LayoutWidth() * scale),
      static_cast<int>(kFieldHeight * scale), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | mode);
  if (!window) Fail(SDL_GetError());
  SDL_SetWindowMinimumSize(window, kMinWidth, kMinHeight);
  return window;
}

SDL_Renderer* OpenRenderer(SDL_Window* window) {
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) Fail(SDL_GetError());
  return renderer;
}

}  // namespace

Window::Video::Video() {
  // From here on SDL turns SIGINT and SIGTERM into SDL_QUIT, as if the window had been closed.
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail(SDL_GetError());

  // Without a screen SDL falls back to drawing into memory, and the game would run unseen.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
    SDL_Quit();
    Fail("there is no display");
  }
}

Window::Video::~Video() { SDL_Quit(); }

Window::Window(Display& display)
    : display_(display),
      window_(OpenWindow(display), SDL_DestroyWindow),
      renderer_(OpenRenderer(window_.get()), SDL_DestroyRenderer) {
  display_.SetBackend(this);
}

Window::~Window() { display_.SetBackend(nullptr); }

bool Window::SetFullscreen(bool fullscreen) {
  return SDL_SetWindowFullscreen(window_.get(), fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0;
}

Size Window::ScreenPixelSize() const {
  SDL_DisplayMode mode;
  if (SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(window_.get()), &mode) != 0) return AppPixelSize();
  return {static_cast<double>(mode.w), static_cast<double>(mode.h)};
}

Size Window::AppPixelSize() const {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
  return {static_cast<double>(width), static_cast<double>(height)};
}

Point Window::ToPixel(int x, int y) const {
  int width = 0;
  SDL_GetWindowSize(window_.get(), &width, nullptr);
  return Point{x + 0.5, y + 0.5} * (AppPixelSize().w / std::max(width, 1));
}

int Window::RefreshRate() const {
  SDL_DisplayMode mode;
  const bool known = SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_.get()), &mode) == 0;
  return known ? std::max(mode.refresh_rate, kUsualRefreshRate) : kUsualRefreshRate;
}

}  // namespace qm
