// The computer's side of every round: its aimed volley, each shot refereed on the player's
// grid, and the notebook that remembers what the volleys revealed.
#pragma once

namespace platform {
class Machine;
}

namespace seabattle {

struct SeaState;

// Raises the round, builds the score map (a "Thinking..." line of 30 dots, 2 seconds at
// least), fires one shot per computer ship afloat, best scores first and the rest at random,
// and updates the notebook. A shot that sinks the player's last ship ends the game there.
void ComputerTurn(platform::Machine& machine, SeaState& sea);

// One computer shot at the player's square (x, y) in the current round: the round printed
// in the own-grid cell, a hit counted by class. A square fired at before changes nothing.
void ComputerFire(platform::Machine& machine, SeaState& sea, int x, int y);

// A shot at a random square the computer has not fired at.
void RandomShot(platform::Machine& machine, SeaState& sea);

// After every computer volley: the hits recorded, a tune for each own ship sunk, the
// sinkings resolved, the round links rebuilt and the volley's counts cleared.
void NotebookUpdate(platform::Machine& machine, SeaState& sea);

}  // namespace seabattle
