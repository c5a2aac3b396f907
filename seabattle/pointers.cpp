#include "seabattle/pointers.h"

#include <string>

#include "menu/mouse_services.h"
#include "platform/format.h"
#include "seabattle/sea_state.h"

namespace seabattle {

// The ninth screen-mask word (3F00), the tenth cursor-mask word (78C0) and the last (0180)
// are kept as the shape has always had them.
const ShapeData kArrowShape = {
    "3FFF,1FFF,0FFF,07FF,03FF,01FF,00FF,007F",
    "3F00,001F,01FF,10FF,30FF,F87F,F87F,FC3F",
    "0000,4000,6000,7000,7800,7C00,7E00,7F00",
    "7F80,78C0,7C00,4600,0600,0300,0300,0180",
};

const ShapeData kCrossShape = {
    "FEFE,FEFE,FEFE,FEFE,FEFE,FEFE,FEFE,0000",
    "FEFE,FEFE,FEFE,FEFE,FEFE,FEFE,FEFE,FEFE",
    "0100,0100,0100,0100,0100,0100,0100,FFFE",
    "0100,0100,0100,0100,0100,0100,0100,0100",
};

namespace {

// Driver function 11: the motion counters, read to clear them.
void MouseMotion(platform::Machine& machine) {
  int16_t ax = 11, bx = 0, cx = 0, dx = 0;
  MouseCall(machine, ax, bx, cx, dx);
}

}  // namespace

void SetMouseCursor(platform::Machine& machine, const ShapeData& shape, int16_t hot_x,
                    int16_t hot_y) {
  std::string mask;
  for (std::string_view line : shape) {
    for (size_t start = 0; start < line.size();) {
      size_t end = line.find(',', start);
      if (end == std::string_view::npos) end = line.size();
      const std::string word(line.substr(start, end - start));
      // 8000 and above read as negative 16-bit values; the bit pattern is the same. Through
      // int16_t, since a negative real does not convert to an unsigned type.
      const auto bits =
          static_cast<uint16_t>(static_cast<int16_t>(platform::TextValue("&H" + word)));
      mask.push_back(static_cast<char>(bits & 0xFF));
      mask.push_back(static_cast<char>(bits >> 8));
      start = end + 1;
    }
  }
  SetPointerShape(machine, hot_x, hot_y, mask);
}

void CursorArrow(platform::Machine& machine, const SeaState& sea) {
  // The screen size itself, not 639 and 479.
  MouseXRange(machine, 0, sea.screen_w);
  MouseYRange(machine, 0, sea.screen_h);
  SetMouseCursor(machine, kArrowShape, -1, -1);
  MouseMotion(machine);
}

void CursorCross(platform::Machine& machine, const SeaState& sea) {
  MouseXRange(machine, 396, static_cast<int16_t>(sea.screen_w - 4));
  MouseYRange(machine, 55, 375);
  SetMouseCursor(machine, kCrossShape, 8, 8);
  MouseMotion(machine);
}

}  // namespace seabattle
