/*
 * Keeps the stage's width and one castle's measurements in file-level state behind free functions.
 * Calls have an order: calcWidth fixes the stage, resetCastle derives the castle's span from it,
 * the setters fill in towers and wall, and setClimbPoints comes after the wall's edges because it
 * stores results worked out from them. castleTower2Right and castleTopPoint are worked out afresh
 * at each call instead.
 */
#include "data/Layout.h"

#include "data/Tuning.h"
#include "engine/core/Numbers.h"

namespace Global {
namespace {

constexpr int WALL_TOP_DEPTH = 40; // From the top of the towers down to the top of the wall.

struct Castle {
    int x = 0;
    int width = 0;
    int y = 0;
    int towerWidth = 0;
    int wallWidth = 0;
    int tower2xPos = 0;
    int wallLeft = 0;
    int wallRight = 0;
    int climbPointLeft = 0;
    int climbPointRight = 0;
};

int stageWidth = STAGEW;
Castle castle;

} // namespace

// Rounding up keeps the stage from being narrower than the screen's shape: 1920 by 1080 with a
// stage height of 320 gives 568.9, so 569.
void calcWidth(double screenWidth, double screenHeight, int stageHeight) {
    // Multiplying first keeps an exact fit exact; dividing first can round it up a pixel.
    stageWidth = toInt(std::ceil(screenWidth * stageHeight / screenHeight));
}

int stageW() {
    return stageWidth;
}

int stageCentre() {
    return stageWidth / 2;
}

void resetCastle() {
    constexpr int marginPercentage = (100 - CASTLE_WIDTH_PERCENTAGE) / 2;
    const double onePercent = stageWidth / 100.0;
    // Fields not named here fall back to 0. If the castle took 70 percent of a stage 500 wide, the
    // margin would be 15 percent, x 75 and width 350.
    castle = {.x = toInt(onePercent * marginPercentage), .width = toInt(onePercent * CASTLE_WIDTH_PERCENTAGE)};
}

int castleX() {
    return castle.x;
}

int castleWidth() {
    return castle.width;
}

int castleY() {
    return castle.y;
}

void setCastleY(int y) {
    castle.y = y;
}

int castleTowerWidth() {
    return castle.towerWidth;
}

void setCastleTowerWidth(int width) {
    castle.towerWidth = width;
}

int castleWallWidth() {
    return castle.wallWidth;
}

void setCastleWallWidth(int width) {
    castle.wallWidth = width;
}

int castleTower2xPos() {
    return castle.tower2xPos;
}

void setCastleTower2xPos(int x) {
    castle.tower2xPos = x;
}

int castleWallLeft() {
    return castle.wallLeft;
}

void setCastleWallLeft(int x) {
    castle.wallLeft = x;
}

int castleWallRight() {
    return castle.wallRight;
}

void setCastleWallRight(int x) {
    castle.wallRight = x;
}

int castleTower2Right() {
    return castle.tower2xPos + castle.towerWidth;
}

int castleTopPoint() {
    return castle.y + WALL_TOP_DEPTH;
}

// With an enemy 20 wide the limits are wallLeft + 10 and wallRight - 30, so a climber whose x is
// its left edge keeps half its width clear at both ends.
void setClimbPoints() {
    castle.climbPointLeft = castle.wallLeft + ENEMY_WIDTH / 2;
    castle.climbPointRight = castle.wallRight - ENEMY_WIDTH * 3 / 2;
}

int castleClimbPointLeft() {
    return castle.climbPointLeft;
}

int castleClimbPointRight() {
    return castle.climbPointRight;
}

int getFlagPosition(int flagNumber, int flagCount) {
    constexpr int left = 2, middle = 20, right = 38;
    constexpr int threeToATower[] = {left, middle, right};
    // Any count other than 2 or 4 is laid out as NOOFFLAGS, three to a tower.
    const int places = flagCount == 2 || flagCount == 4 ? flagCount : NOOFFLAGS;
    // 0 marks a flag that has no place, since the real offsets are 2, 20 and 38.
    if (flagNumber < 1 || flagNumber > places)
        return 0;
    if (places == 2)
        return middle;
    if (places == 4)
        return flagNumber % 2 == 1 ? left : right;
    // The pattern restarts on the second tower: flag 5 gives (5 - 1) % 3 = 1, the middle, 20.
    return threeToATower[(flagNumber - 1) % 3];
}

} // namespace Global
