#pragma once

// The width of the stage and where the castle stands on it: a left tower, a wall and a right tower on the floor.
// The castle's span follows the stage; a battle sets the rest from its pictures as it builds the scene.
namespace Global {

// Makes the stage as wide as a screen of this shape needs. Comes before init.
void calcWidth(double screenWidth, double screenHeight, int stageHeight);
int stageW();
int stageCentre();

// Centres the castle's span on the stage and forgets the last battle's towers.
void resetCastle();
int castleX();
int castleWidth();

int castleY(); // The top of the towers.
void setCastleY(int y);
int castleTowerWidth();
void setCastleTowerWidth(int width);
int castleWallWidth();
void setCastleWallWidth(int width);
int castleTower2xPos();
void setCastleTower2xPos(int x);
int castleWallLeft();
void setCastleWallLeft(int x);
int castleWallRight();
void setCastleWallRight(int x);
int castleTower2Right();
int castleTopPoint(); // The y at which a climber has reached the top.

// Works out between which x a goblin may climb, once the wall's edges are set.
void setClimbPoints();
int castleClimbPointLeft();
int castleClimbPointRight();

// A flag's x from the left edge of its tower. Flags count from 1, and the first half stand on the left tower.
int getFlagPosition(int flagNumber, int flagCount);

} // namespace Global
