#pragma once

#include "data/Values.h"

class XmlRow;

// The three scripts that the level documents hold: who attacks when, the picture show of a tutorial card, and a
// cutscene. Times are in seconds. Each action keeps its `type` as written, to name it when its kind is Unknown.

struct LevelAction {
    enum class Kind {
        Unknown,
        Delay,
        Enemy,
        MixedWave,
        Repeat,
        RandomInfinite,
        WaitClear,
        Tutorial,
        Fairy,
        BossWarning
    };

    Kind kind = Kind::Unknown;
    std::string type;
    double value = 0; // The length of a delay.
    std::string name; // An enemy type or a tutorial.
    int count = 1;
    std::vector<std::string> types;
    IntPair preDelay;             // The wait before each spawn. A single number is the first, with a second of 0.
    bool preDelayIsRange = false; // Both numbers were given.
    std::string side;             // Empty leaves it to chance.
    int speedUp = 0;              // Frames added to an endless stream's waits at each spawn.
};

struct TutorialAction {
    enum class Kind {
        Unknown,
        AddImage,
        RemoveImage,
        MoveImage,
        RotateImage,
        FlashImage,
        ShowImage,
        HideImage,
        Text,
        Wait
    };

    Kind kind = Kind::Unknown;
    std::string type;
    std::string name;  // What the script calls an image.
    std::string image; // Its texture, under "tutorial/".
    int scale = 1;
    std::string info; // A new heading.
    int xp = 0;       // From the top left of the card's box.
    int yp = 0;
    double rot = 0; // Radians.
    bool centerPivot = false;
    bool visible = true;
    double time = 0;
    double interval = 0; // Between two blinks.
};

struct CutsceneAction {
    enum class Kind { Unknown, Image, Text, RemoveText, Sfx, Music, Wait };

    Kind kind = Kind::Unknown;
    std::string type;
    std::string name; // A texture or a sound.
    std::string text;
    double fadeIn = 0;
    bool flash = false;
    double time = 0;
};

struct TutorialRow {
    std::string id;
    std::string title;
    bool repeat = false;
    std::vector<TutorialAction> actions;
};

struct CutsceneRow {
    std::string id;
    std::string music;
    std::vector<CutsceneAction> actions;
};

namespace Global {

std::vector<LevelAction> readLevelScript(const XmlRow& levelOrMode);
TutorialRow readTutorial(const XmlRow& row);
CutsceneRow readCutscene(const XmlRow& row);

} // namespace Global
