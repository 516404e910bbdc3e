// Every picture that an enemy can ask for has been drawn. The harness fails a test that asks for a missing one.

#include "data/Enemies.h"
#include "engine/assets/AssetStore.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

namespace {

using Clips = std::map<std::string, int>; // frames, by kind

// Holds what an enemy has beyond the clips that bodyClipsOf() gives by rule. An id that is not
// here simply has no more.
const std::map<std::string, Clips> OWN_CLIPS = {
    {"archer", {{"aim", 1}}},
    {"helmetarcher", {{"aim", 1}}},
    {"balloon", {{"fly", 13}}},
    {"paratrooper", {{"fly", 13}}},
    {"paratrooperarcher", {{"fly", 13}}},
    {"bezerker", {{"scream", 4}}},
    {"launcher", {{"prelaunch", 2}, {"leap", 4}}},
    {"necromancer", {{"cast", 8}}},
    {"zombie", {{"rise", 10}}},
    {"boss-goliath", {{"aim", 1}, {"stunned", 4}}},
    {"boss-king", {{"flying-cracked", 4}}},
    {"boss-prince",
     {{"flying-angry", 4},
      {"bounce", 3},
      {"bounce-angry", 3},
      {"slamdown", 2},
      {"slamdown-angry", 2},
      {"climbing", 6},
      {"rejoice", 17},
      {"stunned", 4},
      {"poststun", 2}}},
};

// Neither insert() nor emplace() replaces a kind that is already there, so the first count given
// for a kind stands. A default clip called "walk" would therefore be checked with the 8 frames
// from above. Bosses get no walk, climb or daze by rule, and must list their own in OWN_CLIPS.
Clips bodyClipsOf(const EnemyRow& enemy) {
    Clips clips = {{"fallingdead", 4}, {"hitfloordead", 3}};
    if (!enemy.isBoss)
        clips.insert({{"walk", 8}, {"climbing", 6}, {"stunned", 4}});
    if (enemy.floatationDeviceLife > 0)
        clips.emplace("fallingalive", 4);
    if (const auto own = OWN_CLIPS.find(enemy.id); own != OWN_CLIPS.end())
        clips.insert(own->second.begin(), own->second.end());
    clips.emplace(enemy.defaultAnim, enemy.defaultFrames);
    return clips;
}

// The size of a clip, which all its frames must share.
std::pair<int, int> sizeOf(const std::string& clip, int frames) {
    // Frames are numbered from 1, and there must be at least one, since the first sets the size
    // for the rest.
    const auto textures = AssetStore::get().sequence("characters/" + clip, 1, frames);
    const std::pair size(textures.front()->width, textures.front()->height);
    for (const Texture* texture : textures)
        EXPECT_EQ(std::pair(texture->width, texture->height), size) << texture->name;
    return size;
}

TEST(Characters, EveryClipOfAnEnemyIsAsHighAsItsFirstSoThatItKeepsItsFooting) {
    Harness game;
    // With no enemies the loop would check nothing and the test would still pass.
    ASSERT_FALSE(Global::enemies().empty());
    for (const EnemyRow& enemy : Global::enemies()) {
        const std::string figure = "goblin-" + enemy.id + "-";
        // The default clip is the measure for all the others. Only heights are compared between
        // clips, so a climb may be narrower than a walk, while the frames within one clip must
        // agree in both directions.
        const int height = sizeOf(figure + enemy.defaultAnim, enemy.defaultFrames).second;
        EXPECT_GE(height, enemy.physBodyHeight) << enemy.id;
        for (const auto& [kind, frames] : bodyClipsOf(enemy))
            EXPECT_EQ(sizeOf(figure + kind, frames).second, height) << figure << kind;
        // An x of 0 means that the enemy has no bow. The arm is a picture of its own, so its
        // height is not held to that of the body.
        if (enemy.bow.x != 0)
            sizeOf(figure + "arm-firebow", 7);
    }
}

TEST(Characters, FireDevicesAndTheSupportingCastAreDrawn) {
    Harness game;
    for (const auto& [clip, frames] : Clips{{"goblin-burning", 6}, {"goblin-burnt", 8}, {"goblin-embers", 4}})
        EXPECT_EQ(sizeOf(clip, frames).second, Global::FIRE_HEIGHT) << clip;

    const Clips others = {
        {"floatationdevice-balloon", 1},
        {"floatationdevice-balloon-anim", 8},
        {"floatationdevice-parachute", 2},
        {"floatationdevice-propeller-anim", 4},
        {"floatationdevice-propeller-broken-anim", 4},
        {"goblin-boss-king-pilot-operate", 18},
        {"goblin-boss-king-pilot-faded-operate", 18},
        {"goblin-boss-king-pilot-stunned", 4},
        {"goblin-rider-run", 12},
        {"goblin-emptyrider-run", 12},
        {"goblin-glider-fly", 4},
        {"fairy-anim", 4},
    };
    // These share no height with one another, so each clip is only checked against itself.
    for (const auto& [clip, frames] : others)
        sizeOf(clip, frames);
    EXPECT_TRUE(AssetStore::get().hasTexture("characters/enemy-exclamation"));
}

} // namespace
