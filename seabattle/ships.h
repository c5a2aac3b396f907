// The six ship types of the sea battle and their fixed tables, indexed by type 0..6.
#pragma once

#include <array>
#include <string_view>

namespace seabattle {

constexpr int kShipTypes = 6;
// The squares of a whole fleet: 2 + 2 + 3 + 3 + 4 + 4.
constexpr int kFleetSquares = 18;

// Type 0 is the blank code that erases a cell (and that DELETE shows).
inline constexpr std::array<std::string_view, 7> kShipCode = {"  ", "S2", "S1", "C2",
                                                              "C1", "B2", "B1"};
inline constexpr std::array<int, 7> kShipSize = {0, 2, 2, 3, 3, 4, 4};
// Attributes of the boxes that show the player's placed ships: brown, light grey, green.
inline constexpr std::array<int, 7> kShipColour = {0, 6, 6, 7, 7, 2, 2};
// Row labels of the posting board, top to bottom; not the order of the type numbers.
inline constexpr std::array<std::string_view, 7> kPostingLabel = {"  ", "S1", "S2", "C1",
                                                                  "C2", "B1", "B2"};

// Class 1 (S), 2 (C) or 3 (B) of type 1..6: all that either side learns about a hit.
constexpr int ShipClass(int type) {
  return (type + 1) / 2;
}
// The letter of a class, the first letter of its codes.
constexpr char ClassLetter(int ship_class) {
  return "?SCB"[ship_class];
}

}  // namespace seabattle
