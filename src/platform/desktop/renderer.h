// Draws a scene with SDL, into a window or into memory: letterboxed, and sharp at any size.
#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "platform/assets/bitmap.h"
#include "platform/base/geometry.h"

struct SDL_Renderer;

namespace qm {

class Assets;
class Scene;

class Renderer {
 public:
  // Draws with a window's renderer, which must outlive this one.
  Renderer(Assets& assets, SDL_Renderer* target);
  // Draws into memory with the software renderer; it needs no window and no SDL_Init.
  Renderer(Assets& assets, int pixel_width, int pixel_height);
  ~Renderer();

  // kFieldWidth or kWideLayoutWidth, the default.
  void SetLayoutWidth(double width);
  // 1 is neutral; more is brighter.
  void SetGamma(double gamma);

  // Whether a frame that shows pictures not rasterised yet waits for them, the default, which a frame drawn
  // into memory must; or is put off while they are rasterised in the background, so that a window's frames
  // keep coming, and the last frame drawn stays until the first after they are ready. Frames are put off
  // for 50 ms at most: after that they are drawn with the pictures that are ready, until one is whole.
  void SetWaitsForPictures(bool waits);
  // Draws the scene, fitted to the target's present size: only where it differs from the last frame, which
  // the renderer keeps. False when nothing did, or the frame was put off, and the target was left alone: a
  // window need not present.
  bool DrawFrame(const Scene& scene);
  // Whether the last DrawFrame drew the scene whole: not when it was put off for its pictures, or drawn
  // without some of them after that had gone on too long.
  bool FrameIsWhole() const;
  // Shows in the window what the last DrawFrame drew, once.
  void Present();
  // The next frame is drawn whole, as after the window was covered.
  void Invalidate();
  int DrawCallCount() const;  // Of the last frame.
  // Of the last frame's calls, how many at its start were drawn as one copy of a picture of them all, since
  // they had not changed for a while.
  int BakedCallCount() const;
  // The pictures that the last DrawFrame found not rasterised yet, with the size it wanted of each: it
  // rasterised them itself, or was put off for them. None when the frame drew only what was ready.
  const std::vector<PictureSize>& PicturesMissed() const;
  // How many pictures are being readied in the background, or are ready for a frame to take.
  int PicturesReadying() const;
  // Whether frames should go on even on a still scene: while pictures are being readied, or the window's
  // size has changed and its textures are not yet made for the new one.
  bool WantsFrames() const;
  // Takes the scene's hints of what it will soon show, and starts rasterising their pictures in the
  // background, without waiting: best called between frames. A later frame makes textures of them. Tells the
  // scene which hinted subtrees are not ready yet.
  void PrepareHinted(Scene& scene);

  // Between the target's pixels and the field.
  Point PixelToField(Point pixel) const;
  Point FieldToPixel(Point field) const;

  // The frame last drawn.
  Bitmap ReadFrame() const;
  // The same as a PNG file. False when it cannot be written.
  bool SavePng(const std::filesystem::path& file) const;

  // Drops every texture, as is needed after SDL_RENDER_DEVICE_RESET. They are made again when next drawn.
  void ReleaseTextures();

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace qm
