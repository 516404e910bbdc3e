#pragma once

#include "services/Settings.h"

#include <string>

// The document of a chapter whose levels hold nothing but these attributes.
inline std::string plainChapter(int levels, const std::string& attributes = "") {
    std::string document = "<levelData>";
    for (int level = 1; level <= levels; ++level)
        document += "<level id='" + std::to_string(level) + "' " + attributes + "/>";
    return document + "</levelData>";
}

// Records flawless wins from the first level on.
inline void passLevels(int count) {
    for (int level = 1; level <= count; ++level)
        Settings::setStats(1, level, 0, 0, 0);
}
