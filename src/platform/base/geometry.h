// Points, sizes and transforms in field units: 1024 x 768, y down.
#pragma once

namespace qm {

inline constexpr double kFieldWidth = 1024;
inline constexpr double kFieldHeight = 768;
inline constexpr double kWideLayoutWidth = 1366;

struct Point {
  double x = 0;
  double y = 0;

  friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Point operator*(Point a, double factor) { return {a.x * factor, a.y * factor}; }
  // Compares the doubles exactly, with no tolerance.
  friend constexpr bool operator==(Point, Point) = default;
};

inline constexpr Point kFieldCentre{kFieldWidth / 2, kFieldHeight / 2};

struct Size {
  double w = 0;
  double h = 0;

  friend constexpr bool operator==(Size, Size) = default;
};

// (x, y) is the top left corner.
struct Rect {
  double x = 0;
  double y = 0;
  double w = 0;
  double h = 0;

  // The rectangle lies around the origin, so its Centre() is (0, 0): a size of 100 by 40 gives
  // {-50, -20, 100, 40}.
  static constexpr Rect Centred(Size size) { return {-size.w / 2, -size.h / 2, size.w, size.h}; }
  constexpr Point Centre() const { return {x + w / 2, y + h / 2}; }
  // The right and bottom edges are outside, so a point on the edge shared by two adjoining
  // rectangles lies in just one, and a width or height of 0 holds no point.
  constexpr bool Contains(Point p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
  friend constexpr bool operator==(Rect, Rect) = default;
};

// Components run from 0 to 1.
struct Color {
  double r = 1;
  double g = 1;
  double b = 1;

  friend constexpr bool operator==(Color, Color) = default;
};

// An affine map; `outer * inner` applies `inner` first.
struct Transform {
  double xx = 1, yx = 0, xy = 0, yy = 1, x0 = 0, y0 = 0;

  constexpr Point operator()(Point p) const { return {xx * p.x + xy * p.y + x0, yx * p.x + yy * p.y + y0}; }
  friend constexpr Transform operator*(const Transform& a, const Transform& b) {
    // The offset of `b` passes through the factors of `a` before the offset of `a` is added: with
    // `a` doubling and `b` moving x by 10, x0 is 20; the other way round it is 10.
    return {a.xx * b.xx + a.xy * b.yx, a.yx * b.xx + a.yy * b.yx,        a.xx * b.xy + a.xy * b.yy,
            a.yx * b.xy + a.yy * b.yy, a.xx * b.x0 + a.xy * b.y0 + a.x0, a.yx * b.x0 + a.yy * b.y0 + a.y0};
  }
};

}  // namespace qm
