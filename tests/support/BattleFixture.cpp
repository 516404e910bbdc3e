/*
 * Builds level documents from a test's few words, opens a real battle on them and drives it. The
 * documents are finished before the harness starts, then the game is shown and run until the
 * player has control. Helpers put enemies, rocks and arrows where a test wants them and run frames
 * until something has happened. They return handles, which turn false once the thing is gone, so
 * test a handle before using it after more frames.
 */
#include "support/BattleFixture.h"

#include "battle/elements/Arrow.h"
#include "battle/elements/Coin.h"
#include "battle/elements/Gem.h"
#include "battle/hud/WeaponSlot.h"
#include "data/InitData.h"
#include "services/Settings.h"

namespace {

std::string withRowsFirst(std::string_view root, const std::string& rows) {
    std::string document(Documents::builtIn(root));
    // The root's opening tag must stand in the document exactly so, without attributes.
    const std::string opening = "<" + std::string(root) + ">";
    return document.insert(document.find(opening) + opening.size(), rows);
}

} // namespace

TestDocuments::TestDocuments(const TestLevel& level)
    : weapons(withRowsFirst("weaponData", level.rocks)), enemies(withRowsFirst("enemyData", level.enemies)) {
    const std::string body = level.elements + "<actionlist>" + level.actions + "</actionlist>";
    const std::string castle = R"(<castleType type="castle1" level="1" music="MUSICLittleGreenCreatures"/>)";
    // The empty level 2 means that level 1 is not the chapter's last.
    campaign = "<levelData>" + castle + R"(<level id="1" )" + level.attributes + ">" + body +
               R"(</level><level id="2"/>)" + level.siblings + "</levelData>";
    // The same body serves as a game mode, so level.mode alone decides which of the two is played.
    modes = R"(<gameModes><gameMode castletype="castle1" music="MUSICNotGivingUp" id=")" + level.mode + R"(" )" +
            level.attributes + ">" + body + "</gameMode>" + level.siblings + "</gameModes>";
}

BattleFixture::BattleFixture(const TestLevel& level)
    : TestDocuments(level),
      Harness({.width = level.width,
               .seed = level.seed,
               .documents = {.weaponData = weapons, .enemyData = enemies, .levelData1 = campaign, .gameModes = modes}}),
      game(_start(level)), field(game.field()) {
    // A battle may open paused, with the controls still off; waiting for them alone would not end.
    runUntil([this] { return game.controlsOn() || game.paused(); });
}

Game& BattleFixture::_start(const TestLevel& level) {
    // The coins must be there before the battle opens. This runs while the members are being
    // initialised, so it must not use game or field.
    Settings::setPreCoins(level.coins);
    return *show<Game>(level.mode);
}

Handle<Enemy> BattleFixture::spawn(std::string_view type, std::string_view side) {
    const Handle<Enemy> enemy = field.horde.add(type, side).graphic;
    frames();
    return enemy;
}

Handle<Enemy> BattleFixture::spawnClimber(std::string_view type) {
    const Handle<Enemy> enemy = spawn(type);
    // Also ends if the enemy dies on the way, so the handle may come back false.
    runUntil([&] { return !enemy || enemy->isClimbing(); });
    return enemy;
}

Handle<Enemy> BattleFixture::spawnStanding(std::string_view type, double x) {
    const Handle<Enemy> enemy = spawn(type);
    // Positions count from the left edge: for x 300 and a centre 20 in, the edge goes to 280.
    enemy->currPoint().x = x - enemy->centerX();
    // The body has to move too, or the picture and the physics would disagree about where it
    // stands.
    field.horde.list().actorOf(*enemy).body->setPosition(enemy->currPoint());
    enemy->stun(9999);
    frames();
    return enemy;
}

void BattleFixture::tapWall(double x) {
    tap({x, field.castle.dropArea().centre().y});
}

void BattleFixture::chooseSlot(int number) {
    // Slots are numbered from 1.
    tap(*game.hud().slots().at(number - 1));
}

void BattleFixture::collectAll() {
    const Payout& payout = field.payout;
    // Also stops when the battle takes the controls away, since the rest could then not be
    // collected.
    while (game.controlsOn() && !(payout.coins().empty() && payout.gems().empty())) {
        // Looked up anew each time round, because collecting changes both lists.
        const Point at = payout.coins().empty() ? payout.gems()[0]->position() : payout.coins()[0]->position();
        // From the sky, so that the finger presses nothing.
        touch(TouchPhase::Began, {1, 100});
        touch(TouchPhase::Moved, at);
        frames();
        touch(TouchPhase::Ended, at);
    }
    seconds(0.4);
}

Handle<Rock> BattleFixture::drop(std::string_view rockType, Point at) {
    return field.rocks.drop(rockType, at).graphic;
}

Handle<Rock> BattleFixture::dropOn(const Enemy& enemy, std::string_view rockType) {
    const RockActor rock = field.rocks.drop(rockType, {centreOf(enemy).x - 1, enemy.y() - 30});
    // The rock starts at 300 downwards and falling only adds to that, so a speed below 290 means
    // it has struck something. The handle is tested first, in case the rock broke up.
    rock.body->setVelocity({0, 300});
    const Handle<Rock> handle = rock.graphic;
    runUntil([&] { return !handle || rock.body->velocity().y < 290; }, 1);
    return handle;
}

void BattleFixture::shoot(const Enemy& enemy, int strength, std::string_view source) {
    const Point target = centreOf(enemy);
    const Handle<Arrow> arrow =
        field.missiles.launchArrowAtPoint(target - Point{enemy.centerX() + 10.0, 0}, target, strength, source).graphic;
    runUntil([&] { return !arrow; }, 1);
}

int BattleFixture::spilledCoins() const {
    int value = 0;
    for (const Actor<Coin> coin : field.payout.coins())
        value += Global::getCoinValue(coin->coinType());
    return value;
}

int BattleFixture::logged(std::string_view key) {
    // Stored keys carry a prefix, so "kill#normal" is looked up as "um#kill#normal".
    return Log::readMedalValueFromDB("um#" + std::string(key));
}
