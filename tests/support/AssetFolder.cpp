/*
 * Joined while compiling, so the build must define BAKED_DIR as a string literal.
 */
#include "support/AssetFolder.h"

std::string assetFolder() {
    return BAKED_DIR "/assets";
}
