#pragma once

#include "data/Documents.h"
#include "engine/display/Stage.h"
#include "support/FakePlatform.h"

class Camera;
class PixelButton;
class Section;
class Start;

// The real game without a window, on a fake platform. It begins with the services up and an empty stage, on which a
// test can show one screen or panel; `launch` runs the whole application instead. Asking for a missing texture or font
// fails the test.
//
//     Harness game({.width = 512});
//     Menu* menu = game.show<Menu>();
//     game.seconds(1);
//     game.press("buttons/buttonicon-medals");
//     game.screenshot("menu.png");
class Harness {
public:
    struct Options {
        int width = 683;
        std::uint64_t seed = 1;
        // The texts must outlive the harness.
        Documents documents;
        // Saves go to this real folder in place of `platform.storage`.
        std::string saveFolder;
        // In place of `platform.gameServices`.
        GameServices* gameServices = nullptr;
    };

    Harness() : Harness(Options{}) {}
    explicit Harness(Options options);
    ~Harness();

    // The stage owns it. A section that exits is destroyed, but left there to be asked for its results.
    template <class T, class... Arguments>
    T* show(Arguments&&... arguments) {
        return stage().add<T>(std::forward<Arguments>(arguments)...);
    }
    // How many sections that were shown have exited.
    int exits() const { return _exits; }

    // Closes what is running and starts the application on the same saves, up to its start-up screen.
    void launch();
    // The same, but stops before anything has been loaded.
    Start& open();
    // Of the launched application.
    Section* section() const;
    std::string_view sectionName() const;

    void frames(int count = 1);
    void seconds(double duration);
    // False when the time ran out first.
    bool runUntil(const std::function<bool()>& done, double limitSeconds = 60);
    bool runUntilSection(std::string_view name, double limitSeconds = 60);

    // Touches are in stage pixels and take no time, except for a drag.
    void touch(TouchPhase phase, Point position, int finger = 0);
    void tap(Point position, int finger = 0);
    void tap(const DisplayObject& object) { tap(object.stageBounds().centre()); }
    // One move in each frame.
    void drag(Point from, Point to, int frameCount = 10);
    // Taps the topmost visible picture whose texture's name, or text whose words, contain this. Fails without one.
    void press(std::string_view textureOrText);

    Stage& stage() const;
    // Everything of a class that is visible, from back to front.
    template <class T>
    std::vector<T*> all() const {
        std::vector<T*> found;
        _visit(stage(), [&](DisplayObject& object) {
            if (auto* match = dynamic_cast<T*>(&object))
                found.push_back(match);
        });
        return found;
    }
    // The topmost, or null.
    template <class T>
    T* find() const {
        const std::vector<T*> found = all<T>();
        return found.empty() ? nullptr : found.back();
    }
    // What `press` would tap, or null.
    DisplayObject* find(std::string_view textureOrText) const;
    bool shows(std::string_view textureOrText) const { return find(textureOrText); }
    // The topmost button with exactly this icon, such as "gear"; or null.
    const PixelButton* buttonWith(std::string_view icon) const;
    // The visible texts that run out of their boxes.
    std::vector<std::string> overflowingTexts() const;

    // These draw the frame through the game's own renderer.
    void screenshot(const std::string& path, int scale = 2);
    Colour pixel(int x, int y);

    FakePlatform platform;

private:
    static void _visit(DisplayObject& object, const std::function<void(DisplayObject&)>& visitor);
    void _close();
    void _onExitSection(Event& event);
    Camera& _cameraAt(int scale);

    Options _options;
    std::unique_ptr<Storage> _disk;
    std::unique_ptr<Stage> _bareStage;
    std::unique_ptr<Start> _application;
    std::unique_ptr<Camera> _camera;
    int _exits = 0;
};
