// The six pictures of the show. Each clears the screen, sets its palette entries, draws its
// fixed list of operations in order and returns.
#pragma once

namespace platform {
class Machine;
}

namespace fly {

// A white bunny with long ears, pink eyes, whiskers and buck teeth on blue.
void BunnyPicture(platform::Machine& machine);
// A round red creature with white eyes, a yellow beak, wings, legs and a bow on bright blue.
void CreaturePicture(platform::Machine& machine);
// A hot-air balloon of eleven coloured gores over a woven basket on dark blue.
void BalloonPicture(platform::Machine& machine);
// Five rings under five overlapping stars crossed by grey stripes; returns when its four-phrase
// tune has sounded.
void RingsAndStarsPicture(platform::Machine& machine);
// A snowman under a blue sky; returns when the last of its 3500 flakes is drawn.
void SnowmanPicture(platform::Machine& machine);
// Thirteen stripes and a blue canton of fifty stars beside a black pole on dark grey.
void FlagPicture(platform::Machine& machine);

// One white star of the flag, 19 pixels wide and 18 high; (x, y) lies on its horizontal stroke.
void FlagStar(platform::Machine& machine, double x, double y);
// One falling flake at the next two random numbers: x = r1 x 635 + 4, y = r2 x 350.
void Snowflake(platform::Machine& machine);

}  // namespace fly
