// The end of a game: the winner named with a tune, the computer's fleet revealed, and the
// question of another game. Also the sea battle's four tunes.
#pragma once

#include <string_view>

namespace platform {
class Machine;
}

namespace seabattle {

struct SeaState;

// Each tune sets its own octave, tempo and length, and plays in the foreground.
inline constexpr std::string_view kTuneSunkByPlayer = "o3t170l4ao4df#ap8l8f#l2a";
inline constexpr std::string_view kTunePlayerWins = "o3t170l4al8bo4c#l4dl8c#o3babaf#l4ed";
inline constexpr std::string_view kTuneSunkByComputer = "o4t120l4c#c#c#o3l2a";
inline constexpr std::string_view kTuneComputerWins = "o4t120l4do3l8bo4el4do3b";

void TuneSunkByPlayer(platform::Machine& machine);
void TunePlayerWins(platform::Machine& machine);
void TuneSunkByComputer(platform::Machine& machine);
void TuneComputerWins(platform::Machine& machine);

// Entered from the shot that sank a side's last ship (the player has lost when no player
// ship is afloat); the volley under way is abandoned. Ends in PlayAgain.
[[noreturn]] void GameOver(platform::Machine& machine, SeaState& sea);

// Waits for a left click on Yes (a fresh start of the program: NewGame) or No (QuitToMenu).
[[noreturn]] void PlayAgain(platform::Machine& machine, SeaState& sea);

}  // namespace seabattle
