/*
 * Runs the game one frame at a time on the fake platform, either as a bare stage with the services
 * or, after `open` or `launch`, as the whole application. Time moves only in `frames`, and every
 * wait, drag and timed run goes through it, so a test depends on no real clock. Touches, searches
 * and pictures go to whichever stage is current. Searches walk the visible objects from back to
 * front, and pictures are drawn afresh on request by a `Camera` that is kept between shots.
 */
#include "support/Harness.h"

#include "app/Main.h"
#include "app/Services.h"
#include "app/Start.h"
#include "data/EventNames.h"
#include "data/Layout.h"
#include "data/Tuning.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Numbers.h"
#include "engine/core/Random.h"
#include "engine/display/Image.h"
#include "engine/display/TextField.h"
#include "engine/platform/FolderStorage.h"
#include "services/Audio.h"
#include "services/Medals.h"
#include "support/AssetFolder.h"
#include "support/Camera.h"
#include "widgets/PixelButton.h"
#include "widgets/Section.h"

#include <gtest/gtest.h>

namespace {

constexpr double FRAME_MILLISECONDS = 1000.0 / Global::STAGE_FPS;

void fail(const std::string& message) {
    ADD_FAILURE() << message;
}

// Starts from an empty store and loads until the reported progress reaches 1. Loading errors
// become test failures without stopping the loop.
void loadAssets() {
    AssetStore& assets = AssetStore::get();
    assets.clear();
    assets.enqueue(assetFolder() + "/fonts");
    assets.enqueue(assetFolder() + "/textures");
    while (assets.loadNext(fail) < 1) {
    }
}

// What a test can name an object by: an image's texture or a field's words. Anything else has an
// empty label, which no non-empty search matches.
std::string_view labelOf(const DisplayObject& object) {
    if (const auto* image = dynamic_cast<const Image*>(&object))
        return image->texture().name;
    if (const auto* field = dynamic_cast<const TextField*>(&object))
        return field->text();
    return {};
}

} // namespace

// The order matters: the platform goes in before the services start on it, and the missing-asset
// report is set before anything is loaded. The bare stage comes after `calcWidth`, because its
// width is read from `Global::stageW`.
Harness::Harness(Options options) : _options(std::move(options)) {
    if (!_options.saveFolder.empty())
        _disk = std::make_unique<FolderStorage>(_options.saveFolder);
    platform.install(_disk.get(), _options.gameServices);
    platform.shell.screen = {_options.width, Global::STAGEH};
    Random::seed(_options.seed);

    AssetStore::get().setMissingReport(fail);
    loadAssets();
    Global::calcWidth(_options.width, Global::STAGEH, Global::STAGEH);
    startServices(_options.documents);
    _bareStage = std::make_unique<Stage>(Global::stageW(), Global::STAGEH);
    _bareStage->addEventListener(Global::EVENT_EXIT_SECTION, _bareStage.get(),
                                 [this](Event& event) { _onExitSection(event); });
    // Long enough for the sound service to let effects through.
    frames(5);
}

// Whatever is running closes while missing assets are still reported; only then is the report
// taken out, as the store is shared and outlives this harness.
Harness::~Harness() {
    _close();
    AssetStore::get().setMissingReport({});
}

// Closing also destroys the bare stage, and with it everything that `show` returned. The
// application then takes its place in `stage`, `touch` and `frames`.
Start& Harness::open() {
    _close();
    _application = std::make_unique<Start>(assetFolder(), _options.documents);
    return *_application;
}

void Harness::launch() {
    const Start& application = open();
    // A failed assertion only returns from `launch`; the calling test carries on with `root` still
    // null.
    ASSERT_TRUE(runUntil([&] { return application.root(); }));
}

Section* Harness::section() const {
    return _application && _application->root() ? _application->root()->section() : nullptr;
}

std::string_view Harness::sectionName() const {
    return section() ? section()->sectionName() : "";
}

void Harness::frames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        // The clock moves first, so that everything in this frame sees the new time.
        platform.clock.elapsed += FRAME_MILLISECONDS;
        if (_application) {
            _application->step();
        } else {
            // Without an application to step, the harness itself delivers platform answers, runs
            // the sound timers, advances the stage and flushes the medals.
            Platform::deliverAnswers();
            Audio::runTimers();
            _bareStage->advanceFrame();
            Medals::flush();
        }
    }
}

void Harness::seconds(double duration) {
    frames(toInt(std::round(duration * Global::STAGE_FPS)));
}

// Tests `done` before the first frame and again after each one. A limit worth 30 frames thus gives
// up to 31 tests, and a limit of 0 gives one test with no frame run. The limit must not be
// negative, since the count stops only at exactly 0.
bool Harness::runUntil(const std::function<bool()>& done, double limitSeconds) {
    for (int left = toInt(limitSeconds * Global::STAGE_FPS); !done(); --left) {
        if (left == 0)
            return false;
        frames();
    }
    return true;
}

bool Harness::runUntilSection(std::string_view name, double limitSeconds) {
    return runUntil([&] { return sectionName() == name; }, limitSeconds);
}

void Harness::touch(TouchPhase phase, Point position, int finger) {
    if (_application)
        _application->touch({finger, phase, position});
    else
        _bareStage->touch({finger, phase, position});
}

void Harness::tap(Point position, int finger) {
    touch(TouchPhase::Began, position, finger);
    touch(TouchPhase::Ended, position, finger);
}

// Each move comes after its frame, the last one landing on `to`. From x 0 to 100 in 10 frames, the
// finger is at 10, 20 and so on up to 100, then lifts there without a further frame.
void Harness::drag(Point from, Point to, int frameCount) {
    touch(TouchPhase::Began, from);
    for (int frame = 1; frame <= frameCount; ++frame) {
        frames();
        touch(TouchPhase::Moved, from + (to - from) * (static_cast<double>(frame) / frameCount));
    }
    touch(TouchPhase::Ended, to);
}

void Harness::press(std::string_view textureOrText) {
    if (const DisplayObject* object = find(textureOrText))
        tap(*object);
    else
        fail("Nothing to press: " + std::string(textureOrText));
}

Stage& Harness::stage() const {
    return _application ? *_application->stage() : *_bareStage;
}

// Later visits lie further in front, so the last match is the topmost. Part of a name is enough:
// "buttonicon-hit" finds any label containing it.
DisplayObject* Harness::find(std::string_view textureOrText) const {
    DisplayObject* topmost = nullptr;
    _visit(stage(), [&](DisplayObject& object) {
        if (labelOf(object).find(textureOrText) != std::string_view::npos)
            topmost = &object;
    });
    return topmost;
}

const PixelButton* Harness::buttonWith(std::string_view icon) const {
    const PixelButton* topmost = nullptr;
    for (const PixelButton* button : all<PixelButton>())
        if (button->icon() && button->icon()->texture().name == "buttons/buttonicon-" + std::string(icon))
            topmost = button;
    return topmost;
}

std::vector<std::string> Harness::overflowingTexts() const {
    std::vector<std::string> texts;
    for (const TextField* field : all<TextField>())
        if (field->overflows())
            texts.push_back(field->text());
    return texts;
}

void Harness::screenshot(const std::string& path, int scale) {
    EXPECT_TRUE(_cameraAt(scale).save(path)) << path;
}

Colour Harness::pixel(int x, int y) {
    return _cameraAt(1).pixel(x, y);
}

// A hidden object hides its whole subtree. Parents come before their children, which gives the
// back-to-front order that `all` and `find` rely on.
void Harness::_visit(DisplayObject& object, const std::function<void(DisplayObject&)>& visitor) {
    if (!object.visible())
        return;
    visitor(object);
    if (const auto* sprite = dynamic_cast<const Sprite*>(&object))
        for (const auto& child : sprite->children())
            _visit(*child, visitor);
}

// Leaves neither a stage nor an application, so `open` must fill the gap before anything calls
// `stage`. The camera goes too, because its film was sized for the old stage.
void Harness::_close() {
    _application.reset();
    _bareStage.reset();
    _camera.reset();
    // Answers that were still on their way go with the run that asked for them.
    platform.install(_disk.get(), _options.gameServices);
}

void Harness::_onExitSection(Event& event) {
    ++_exits;
    event.target<Section>().destroy();
}

// Rebuilds the camera only when the scale changes, but draws the stage on each call. Reading many
// pixels therefore draws as many frames.
Camera& Harness::_cameraAt(int scale) {
    if (!_camera || _camera->scale() != scale)
        _camera = std::make_unique<Camera>(stage().area(), scale);
    _camera->shoot(stage());
    return *_camera;
}
