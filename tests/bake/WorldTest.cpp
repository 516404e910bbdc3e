// Every picture of the battle's world that the catalogues can name has been drawn, at a size that the game can use.
// The harness fails a test that asks for a missing one.

#include "data/Enemies.h"
#include "data/Weapons.h"
#include "engine/assets/AssetStore.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

namespace {

const Texture& picture(const std::string& name) {
    return AssetStore::get().texture(name);
}

void expectDebris(const std::string& kind, const std::vector<int>& sizes) {
    for (const int size : sizes)
        EXPECT_EQ(picture("particles/particle-" + kind + "-" + std::to_string(size)).width, size) << kind;
}

TEST(WorldPictures, EveryRockIsTheSizeOfItsBodyAndHasItsIconAndDebris) {
    Harness game;
    ASSERT_FALSE(Global::weapons().empty());
    for (const WeaponRow& rock : Global::weapons()) {
        SCOPED_TRACE(rock.id);
        const Texture& body = picture("weapons/rock-" + rock.id);
        const auto [width, height] = rock.boxSize.value_or(RealPair{2.0 * rock.radius, 2.0 * rock.radius});
        EXPECT_EQ(body.width, width);
        EXPECT_EQ(body.height, height);
        if (!rock.shortName.empty())
            picture("weapons/rock-" + rock.id + "-icon");
        expectDebris(rock.debris.type, rock.debris.sizes);
    }
    for (const SpecialRow& special : Global::specials())
        for (const char* state : {"", "-disabled"})
            picture("buttons/specialweapon-" + special.id + state);
    for (const EnemyRow& enemy : Global::enemies())
        expectDebris(enemy.debris.type, enemy.debris.sizes);
}

TEST(WorldPictures, EveryCastleHasAllItsPiecesAndTheSameGeometry) {
    Harness game;
    for (const std::string castle : {"castle1", "castle2", "castle3", "castle4"}) {
        SCOPED_TRACE(castle);
        const std::string prefix = "environments/" + castle;
        // The goblins' climb and the lowest crossbow are measured from the tower.
        EXPECT_EQ(picture(prefix + "-tower").width, 50);
        EXPECT_EQ(picture(prefix + "-tower").height, 224);
        std::vector<std::string> pieces = {"-tower", "-tower-top"};
        for (int tile = 1; tile <= 8; ++tile)
            pieces.push_back("-wall" + std::to_string(tile));
        for (const std::string& piece : pieces)
            EXPECT_EQ(picture(prefix + piece + "-highlights").width, picture(prefix + piece).width) << piece;
        for (const char* post : {"-archer", "-crossbow1", "-crossbow2", "-crossbow3", "-crossbow4"})
            EXPECT_EQ(picture(prefix + post + "-bg").width, 40) << post;
    }
}

} // namespace
