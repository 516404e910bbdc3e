#pragma once

#include "data/Documents.h"
#include "engine/display/Stage.h"

#include <string>

class Main;
class TextField;

// The application, as a shell runs it. It fits the stage to the screen, shows the launch picture while the assets load,
// and then starts the game. The shell steps it 60 times a second, draws its stage and hands it the touches.
class Start : public Tracked {
public:
    // After the platform is installed.
    explicit Start(std::string assetFolder, const Documents& documents = {});
    ~Start();

    void step();
    // In stage pixels.
    void touch(const Touch& touch);

    // None while an Android screen has yet to settle on its size.
    Stage* stage() const { return _stage.get(); }
    // None until the assets are loaded.
    Main* root() const { return _started ? _root : nullptr; }
    // Where the stage lies on a screen of this size, in its pixels.
    Rect viewPort(double screenWidth, double screenHeight) const;

private:
    void _createStage();
    void _showLaunchElements();
    void _loadNextAsset();
    void _setActive(bool active);

    std::string _assetFolder;
    Documents _documents;
    std::unique_ptr<Stage> _stage;
    Main* _root = nullptr;
    bool _started = false;
    bool _active = true;

    Handle<Sprite> _launchElements;
    TextField* _loadingText = nullptr;
    std::string _loadingPhrase;
    std::int64_t _startedAt = 0;
};
