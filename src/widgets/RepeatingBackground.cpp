/*
 * Lays copies of one picture side by side until the stage's width is covered.
 */
#include "widgets/RepeatingBackground.h"

#include "data/Layout.h"
#include "engine/assets/AssetStore.h"
#include "engine/display/Image.h"

RepeatingBackground::RepeatingBackground(std::string_view name) {
    const Texture& tile = AssetStore::get().texture("environments/" + std::string(name));
    // A tile of no width would never advance `x`.
    for (int x = 0; tile.width > 0 && x < Global::stageW(); x += tile.width)
        add<Image>(tile)->setX(x);
}
