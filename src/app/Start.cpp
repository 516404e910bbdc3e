/*
 * Takes the game from launch to play through repeated calls of step(). Until the assets are in,
 * each step loads the next one and updates the percentage; the step that finishes starts the root,
 * and later steps run the timers, the stage and the medals. The stage may be built later than this
 * object, so step() and touch() pass over the game until it exists, and also while the app is
 * inactive.
 */
#include "app/Start.h"

#include "app/Main.h"
#include "data/ScreenWords.h"
#include "data/Texts.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Numbers.h"
#include "engine/core/Trace.h"
#include "engine/display/Image.h"
#include "engine/display/TextField.h"
#include "engine/platform/Platform.h"
#include "services/Audio.h"
#include "services/Medals.h"
#include "widgets/Builders.h"
#include "widgets/Placing.h"

namespace {

constexpr int LAUNCH_LINGER_MILLISECONDS = 150;
constexpr int LOADING_TEXT_HEIGHT = 20;
constexpr double LOADING_TEXT_Y = Global::STAGEH * 0.85;

bool isOn(DeviceShell::Kind kind) {
    return Platform::shell().kind() == kind;
}

} // namespace

Start::Start(std::string assetFolder, const Documents& documents)
    : _assetFolder(std::move(assetFolder)), _documents(documents) {
    DeviceShell& shell = Platform::shell();
    shell.setFullScreen(isOn(DeviceShell::Kind::IOS));
    shell.enableBackButton();

    // Going immersive changes the size of the screen, so the stage waits for the resize event. In
    // all other cases it is built at once.
    if (!isOn(DeviceShell::Kind::IOS) && shell.requestImmersiveDisplay())
        shell.addEventListener(DeviceShell::RESIZE, this, &Start::_createStage);
    else
        _createStage();

    // On a desktop the game keeps running in the background, so only the other shells pause it.
    if (!isOn(DeviceShell::Kind::Desktop)) {
        shell.addEventListener(DeviceShell::DEACTIVATE, this, [this] { _setActive(false); });
        shell.addEventListener(DeviceShell::ACTIVATE, this, [this] { _setActive(true); });
    }
}

Start::~Start() {
    // Until it is started the root has no section container, and stop() would look into one.
    if (_started)
        _root->stop();
}

void Start::step() {
    // Runs even without a stage or while inactive, so answers from the platform are not held up.
    Platform::deliverAnswers();
    if (!_stage || !_active)
        return;
    if (!_started)
        return _loadNextAsset();

    // The launch picture lies over the root, which was added before it, and covers the first
    // moments of play.
    if (_launchElements && Platform::clock().steadyMilliseconds() - _startedAt >= LAUNCH_LINGER_MILLISECONDS)
        _launchElements->removeFromParent();
    Audio::runTimers();
    _stage->advanceFrame();
    Medals::flush();
}

void Start::touch(const Touch& touch) {
    if (_stage && _active)
        _stage->touch(touch);
}

// Needs a stage. One of 480 by 320 on a screen of 1136 by 640 takes the smaller scale, 2, becomes
// 960 by 640 and has 88 pixels free on either side.
Rect Start::viewPort(double screenWidth, double screenHeight) const {
    const Rect& area = _stage->area();
    double scale = std::min(screenWidth / area.width, screenHeight / area.height);
    // A scale of 2.4 becomes 2, with wider margins. A scale below 1 is left as it is, since
    // rounding it down would give 0.
    if (isOn(DeviceShell::Kind::IOS) && scale > 1)
        scale = std::floor(scale);
    const double width = std::round(area.width * scale), height = std::round(area.height * scale);
    return {centredIn(screenWidth, width), centredIn(screenHeight, height), width, height};
}

void Start::_createStage() {
    // Removed first, so that a later change of size does not build a second stage.
    Platform::shell().removeEventListener(DeviceShell::RESIZE, this);
    const DeviceShell::Size screen = Platform::shell().screenSize();
    // Sets the width that stageW() returns, so it must run before the stage and the loading text
    // are made.
    Global::calcWidth(screen.width, screen.height, Global::STAGEH);
    _stage = std::make_unique<Stage>(Global::stageW(), Global::STAGEH);
    _root = _stage->add<Main>();

    // The store is shared, so it is emptied before the launch picture and its font go in, not
    // after.
    Main::assets().clear();
    _showLaunchElements();
    for (const char* folder : {"/audio", "/fonts", "/textures"})
        Main::assets().enqueue(_assetFolder + folder);
}

void Start::_showLaunchElements() {
    _launchElements = _stage->add<Sprite>();
    if (Main::assets().loadPicture("launch/startup", _assetFolder + "/launch/startup.png"))
        centreAcrossStage(*_launchElements->add<Image>("launch/startup"));

    // The one font that is needed before the rest.
    Main::assets().loadFont(_assetFolder + "/fonts/" + std::string(Global::SMALLOUTLINEDFONT) + ".fnt");
    _loadingPhrase = Global::getLoadingText();
    _loadingText = addLabel(*_launchElements, {0, LOADING_TEXT_Y, Global::stageW(), LOADING_TEXT_HEIGHT},
                            _loadingPhrase + "...", Global::SMALLOUTLINEDFONT);
}

void Start::_loadNextAsset() {
    const double ratio =
        Main::assets().loadNext([](const std::string& message) { trace("Error while loading assets: " + message); });
    _loadingText->setText(_loadingPhrase + "... " + std::to_string(toInt(ratio * 100)) + "%");
    if (ratio < 1)
        return;
    _root->start(_documents);
    _started = true;
    // Taken after the root has started, so the time spent on that does not shorten the launch
    // picture's stay.
    _startedAt = Platform::clock().steadyMilliseconds();
}

void Start::_setActive(bool active) {
    _active = active;
    // Before the start there is no sound or medals service to tell.
    if (!_started)
        return;
    if (active)
        return Audio::updateAudio();
    Audio::muteAudio();
    // A phone may never bring the game back.
    Medals::flush();
}
