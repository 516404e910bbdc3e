#pragma once

#include "engine/platform/Platform.h"

#include <cmath>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

// Stand-ins for everything outside the game. They record what is asked of them and answer as a test has scripted.

struct FakeStorage : Storage {
    bool exists(std::string_view name) const override { return files.contains(std::string(name)); }
    std::optional<std::string> read(std::string_view name) const override;
    bool write(std::string_view name, std::string_view text) override;
    bool rename(std::string_view from, std::string_view to) override;

    std::map<std::string, std::string> files;
    // Successful writes, by file.
    std::map<std::string, int> writes;
    bool full = false;
};

struct FakeClock : Clock {
    double millisecondsSinceEpoch() const override { return epoch + std::floor(elapsed); }
    std::int64_t steadyMilliseconds() const override { return static_cast<std::int64_t>(elapsed); }

    double epoch = 1'700'000'000'000;
    // In milliseconds.
    double elapsed = 0;
};

struct FakeSound : SoundDevice {
    void playMusic(std::string_view name, int repeats, double volume) override;
    void stopMusic() override { music.clear(); }
    void setMusicVolume(double volume) override { musicVolume = volume; }
    void playEffect(std::string_view name, double volume) override;
    void setLatestEffectVolume(double volume) override { effectVolume = volume; }

    int timesPlayed(std::string_view name) const;

    // Empty in silence.
    std::string music;
    int musicRepeats = 0;
    double musicVolume = 0;
    double effectVolume = 0;
    // How often each track and effect has been started.
    std::map<std::string, int, std::less<>> played;
};

struct FakeShell : DeviceShell {
    Kind kind() const override { return device; }
    Size screenSize() const override { return screen; }
    void setFullScreen(bool on) override { fullScreen = on; }
    void enableBackButton() override { backButton = true; }
    bool requestImmersiveDisplay() override { return immersive; }
    bool openUrl(std::string_view url) override;

    Kind device = Kind::Desktop;
    Size screen{683, 384};
    bool fullScreen = false;
    bool backButton = false;
    // Whether the request for an immersive display is granted.
    bool immersive = false;
    std::vector<std::string> openedUrls;
};

// Works like a real account until a request is scripted to answer otherwise.
struct FakeGameServices : GameServices {
    enum class Request { Initialise, SignIn, List, Open, Resolve, Create, Save };
    static constexpr std::nullopt_t SILENCE = std::nullopt;

    // For the next such request only; several queue up.
    void script(Request request, std::optional<Answer> answer) { _script[request].push_back(std::move(answer)); }
    int timesAsked(Request request) const;

    bool isSupported() const override { return supported; }
    bool supports(Kind kind) const override { return kind == offered; }
    void initialise(Kind kind, Reply reply) override;
    bool isSignedIn() const override { return signedIn; }
    void signIn(Reply reply) override;
    void registerPlayer() override { registered = true; }
    void list(Reply reply) override;
    void open(const SavedGame& game, Reply reply) override;
    void resolveConflict(const std::string& conflictId, const SavedGame& chosen, Reply reply) override;
    void create(const std::string& uniqueName, Reply reply) override;
    void save(const SavedGame& game, Reply reply) override;

    bool supported = true;
    std::optional<Kind> offered = Kind::GooglePlay;
    bool signedIn = false;
    bool registered = false;
    std::map<std::string, SavedGame> slots;
    std::vector<Request> requests;

private:
    void _answer(Request request, const Reply& reply, const std::function<Answer()>& unscripted);

    std::map<Request, std::deque<std::optional<Answer>>> _script;
};

// Never answers by itself: a test sends what becomes of the advert.
struct FakeAdverts : Adverts {
    void send(std::string_view event, std::any data = {});

    bool isSupported() const override { return supported; }
    std::string_view implementation() const override { return system; }
    void initialise(std::string_view id) override { applicationId = id; }
    bool supportsRewardedVideo() const override { return rewardedVideo; }
    void load(std::string_view unitId) override;
    bool isLoaded() const override { return loaded; }
    void show() override { ++shown; }

    bool supported = true;
    bool rewardedVideo = true;
    bool loaded = false;
    std::string system = "Desktop";
    std::string applicationId;
    std::vector<std::string> requestedUnits;
    int shown = 0;
};

// Never answers by itself: a test dispatches the dialog's outcome.
struct FakeSocialNetwork : SocialNetwork {
    bool isSupported() const override { return supported; }
    int initialise(std::string_view) override { return error; }
    bool canShareLinks() const override { return sharesLinks; }
    void shareLink(std::string_view url) override { shared.emplace_back(url); }

    bool supported = true;
    bool sharesLinks = true;
    int error = 0;
    std::vector<std::string> shared;
};

struct FakePlayServices : PlayServices {
    Availability check() override { return availability; }
    void showErrorDialog() override { ++dialogs; }

    Availability availability = Availability::Available;
    int dialogs = 0;
};

// Installs one of each, and catches the trace, for as long as it lives.
struct FakePlatform {
    FakePlatform();
    ~FakePlatform();
    FakePlatform(const FakePlatform&) = delete;

    // A real disk or cloud, where given, takes the place of the fake.
    void install(Storage* disk = nullptr, GameServices* cloud = nullptr);
    // Some line of the trace contains the text.
    bool traced(std::string_view text) const;

    FakeStorage storage;
    FakeClock clock;
    FakeSound sound;
    FakeShell shell;
    FakeGameServices gameServices;
    FakeAdverts adverts;
    FakeSocialNetwork social;
    FakePlayServices playServices;
    std::vector<std::string> traces;
};
