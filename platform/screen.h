// The 640 x 480 16-colour graphics mode: palette and drawing. Every call is one step of
// the program (it ends in Machine::Step). Colours above 15 are drawn as 15; whatever lies
// off the screen is clipped; real coordinates round to the nearest pixel, halves to even.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/fill.h"
#include "platform/frame.h"

namespace platform {

class Machine;

// A captured screen rectangle: each pixel's attribute.
struct Capture {
  int width = 0, height = 0;
  std::vector<uint8_t> pixels;
};

class Screen {
 public:
  explicit Screen(Machine& machine);

  // Set the 640 x 480 16-colour mode with the 80 x 30 text grid: every pixel attribute 0,
  // the standard palette, the text cursor at row 1, column 1.
  void SetMode();
  // Clear to attribute 0 and put the text cursor at row 1, column 1; the palette stays.
  void Clear();
  // Palette entry `attr` (0-15) = `colour`, 65536 x blue + 256 x green + red (levels 0-63).
  // Everything already drawn in that attribute changes at once. Another `attr` is an
  // illegal function call.
  void SetPalette(int attr, int32_t colour);

  void Pixel(double x, double y, int colour);
  // The attribute at a pixel; -1 off the screen. Not a step (reads only).
  int Point(int x, int y) const;
  // One pixel wide, both end points included.
  void Line(double x1, double y1, double x2, double y2, int colour);
  // Corners in either order, both included.
  void Box(double x1, double y1, double x2, double y2, int colour);
  void FilledBox(double x1, double y1, double x2, double y2, int colour);
  // Outline of an ellipse with centre, radius r and aspect a (vertical / horizontal radius):
  // a <= 1: horizontal radius r, vertical r * a; a > 1: vertical r, horizontal r / a.
  // The outline is mirror-symmetric, passes through the radii (rounded) on both axes and is
  // closed and 8-connected, so a fill inside it never leaks out.
  void Ellipse(double cx, double cy, double r, int colour, double aspect = 1.0);
  // The part of that ellipse from `start` to `end` radians, 0 pointing right, angles growing
  // counter-clockwise on the screen (pi / 2 up); 0 <= start, end < 2 pi (other angles count
  // by their size modulo 2 pi). An angle t is the ellipse's own parameter, the point
  // (cx + rx cos t, cy - ry sin t), so only on a circle is it the direction from the centre;
  // the arc runs from the outline pixel nearest the start's point to the one nearest the
  // end's, both included.
  void Arc(double cx, double cy, double r, int colour, double start, double end,
           double aspect = 1.0);
  // Border fill: from the seed, every pixel reachable through horizontal or vertical
  // neighbours that are not `border` becomes `fill`, pixels already in `fill` included. A
  // seed on the border or off the screen fills nothing. One step that cannot be interrupted.
  void Fill(double x, double y, int fill, int border);
  // Capture the rectangle, both corners included (in either order); stamp it back with its
  // top-left corner at (x, y), each pixel combined with the screen by exclusive-or of
  // attribute numbers. A rectangle reaching off the screen is an illegal function call.
  Capture GetImage(int x1, int y1, int x2, int y2) const;
  void PutXor(int x, int y, const Capture& image);

  Frame& frame() { return frame_; }
  const Frame& frame() const { return frame_; }

 private:
  void Plot(int x, int y, uint8_t attr);
  // Every pixel of the rectangle that lies on the screen; corners in any order.
  void Rectangle(int x1, int y1, int x2, int y2, uint8_t attr);
  void Changed();  // the end of a drawing call: present on change, one step

  Machine& machine_;
  Frame frame_;
  FillStack fill_stack_;
};

}  // namespace platform
