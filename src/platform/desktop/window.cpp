#include "platform/desktop/window.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string_view>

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

// An OpenGL that the processor draws itself, as Mesa's does on a machine without a graphics card.
bool DrawnByTheProcessor(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name) return false;
  const std::string_view name = info.name;
  if (!name.starts_with("opengl") || !SDL_GL_GetCurrentContext()) return false;
  using GetString = const unsigned char* (*)(unsigned);
  constexpr unsigned kGlRenderer = 0x1F01;
  const auto get_string = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const auto* drawn_by = get_string ? get_string(kGlRenderer) : nullptr;
  if (!drawn_by) return false;
  const std::string_view by = reinterpret_cast<const char*>(drawn_by);
  return std::ranges::any_of(
      std::array<std::string_view, 4>{"llvmpipe", "softpipe", "Software Rasterizer", "GDI Generic"},
      [&](std::string_view software) { return by.find(software) != std::string_view::npos; });
}

SDL_Renderer* OpenRenderer(SDL_Window* window) {
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
  // Such an OpenGL must copy the whole kept frame onto the screen on every frame, which took most of a core
  // in a large window. SDL's software renderer draws into the window's own pixels, which keep the last frame,
  // and shows only the rectangles that changed. A renderer that the user names is kept.
  if (renderer && !SDL_GetHint(SDL_HINT_RENDER_DRIVER) && DrawnByTheProcessor(renderer)) {
    SDL_DestroyRenderer(renderer);
    renderer = nullptr;
  }
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) Fail(SDL_GetError());
  return renderer;
}

}  // namespace

Window::Video::Video() {
  // The software renderer draws into the window's own pixels, not into a texture that OpenGL then copies
  // whole onto the screen. An environment variable of the same name still wins.
  SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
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
