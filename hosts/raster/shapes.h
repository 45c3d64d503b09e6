// Wide and dashed lines, discs, rings and text masks written into rows of
// pixels, without anti-aliasing: a pixel is written when its centre lies in
// the shape. The ends of a wide line and the centre of a circle are taken at
// the centre of the pixel holding them, as a thin line takes that pixel. Callers keep the
// coordinates within reach of the picture (clip_segment, and a circle's radius bounded); rows and
// columns outside the picture are never touched, and nothing that is not finite is drawn.
#pragma once

#include <cstdint>
#include <span>

#include "hosts/raster/raster.h"

namespace moonshade::platform {

// The lengths of a DrawStyle's dashes and gaps, in pen widths, first a dash
// and then a gap in turn: 1 dashes, 2 dots, 3 dash-dot, 4 dash-dot-dot.
// Empty for a solid style (and for 5, which draws nothing at all).
std::span<const double> dash_pattern(int draw_style);

// A line `width` pixels wide with round ends: every pixel whose centre is
// within width / 2 of the segment (the far side of a row or column excluded,
// so that a level line covers exactly `width` rows).
void draw_wide_line(const PixelRows& rows, double x1, double y1, double x2, double y2, double width,
                    std::uint32_t pixel);

// A line `width` pixels wide along which `pattern` (in units of `width`)
// starts with a dash at (x1, y1). A dash of a line one pixel wide takes the
// pixels of draw_thin_line whose centres lie along the dash; a wider one is
// a draw_wide_line piece with round ends.
void draw_dashed_line(const PixelRows& rows, double x1, double y1, double x2, double y2, int width,
                      std::span<const double> pattern, std::uint32_t pixel);

// Every pixel whose centre is within `radius` of (cx, cy).
void draw_disc(const PixelRows& rows, double cx, double cy, double radius, std::uint32_t pixel);

// The outline of a circle `width` pixels wide: every pixel whose centre is
// within width / 2 of the circle; with a pattern, only those whose angle
// falls on a dash, measured along the circle anticlockwise from its right.
void draw_ring(const PixelRows& rows, double cx, double cy, double radius, int width,
               std::span<const double> pattern, std::uint32_t pixel);

// `pixel` blended over the pixels through `coverage` (0..255, `mask_width`
// x `mask_height`, row-major), its top-left pixel at (left, top): each of a
// pixel's four bytes moves towards the same byte of `pixel` by the coverage,
// so the blend holds in any byte order, and opaque pixels stay opaque.
void blend_mask(const PixelRows& rows, int left, int top, int mask_width, int mask_height,
                const std::uint8_t* coverage, std::uint32_t pixel);

}  // namespace moonshade::platform
