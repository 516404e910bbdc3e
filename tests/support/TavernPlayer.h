#pragma once

class Harness;

// A player for the four minigames that pay coins, who uses only his eyes and a finger. Each call starts once its game
// is on the stage, presses the last Continue, and returns when the game has faded out. False means that it got stuck.

// Hits below 17.
bool playBlackjack(Harness& game);
bool playDice(Harness& game);
bool playPachinko(Harness& game);
// Holes the ball under par.
bool playMinigolf(Harness& game);

// The steps of which those are made.

// Waits for the instructions to rise, and closes them.
bool closeInstructions(Harness& game);
// Waits for an end screen to settle, presses its lone button and waits for it to go.
bool dismissEndScreen(Harness& game);
// Pulls back by `power` pixels to send the golf ball at `degrees`, clockwise from the right, and waits until it has
// stopped or dropped.
bool putt(Harness& game, double degrees, int power);
// Two strokes from the tee to the hole.
bool holeOut(Harness& game);
