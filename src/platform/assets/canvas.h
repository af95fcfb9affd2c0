// A Cairo image to draw on, and ownership of the C libraries' objects.
#pragma once

#include <cairo.h>

#include <memory>

#include "platform/assets/bitmap.h"

namespace qm {

template <auto release>
struct Releaser {
  void operator()(auto* object) const { release(object); }
};
template <class T, auto release>
using Owned = std::unique_ptr<T, Releaser<release>>;

using CairoSurface = Owned<cairo_surface_t, cairo_surface_destroy>;

class Canvas {
 public:
  // Transparent. Each side is held between 1 and kMaxBitmapSide.
  Canvas(double width, double height);

  cairo_t* context() const { return context_.get(); }
  int width() const { return cairo_image_surface_get_width(surface_.get()); }
  int height() const { return cairo_image_surface_get_height(surface_.get()); }

  Bitmap ToBitmap() const;

 private:
  CairoSurface surface_;
  Owned<cairo_t, cairo_destroy> context_;
};

}  // namespace qm
