#pragma once

#include <string>

// Where the build has put the baked pictures and fonts.
std::string assetFolder();
