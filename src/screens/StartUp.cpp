/*
 * Runs four phases, paced by a countdown in frames. _main counts down and at zero calls
 * _nextPhase, which starts the next step. A step that asks GS something leaves the countdown at
 * zero and waits; the answer, or the timeout set by _await, starts a new countdown and so keeps
 * the screen moving. Once the cloud data is parsed, reconcile compares it with the local saves,
 * loads what is newer and sends saves up.
 */
#include "screens/StartUp.h"

#include "data/Events.h"
#include "data/Layout.h"
#include "data/RunState.h"
#include "data/ScreenWords.h"
#include "data/Tuning.h"
#include "engine/core/Numbers.h"
#include "engine/display/TextField.h"
#include "services/GS.h"
#include "services/Medals.h"
#include "services/Settings.h"
#include "widgets/Builders.h"

namespace {

constexpr int PHASE_FRAMES = Global::STAGE_FPS;
constexpr int CONNECTED_FRAMES = 7 * Global::STAGE_FPS;
constexpr int EXIT_FRAMES = 5 * Global::STAGE_FPS;
constexpr double PATIENCE_SECONDS = 15;

constexpr int LOG_MARGIN = 5;
constexpr int FULL_LOG_HEIGHT = Global::STAGEH - 20;
constexpr int COUNTER_WIDTH = 130;
constexpr int COUNTER_HEIGHT = 10;
constexpr int COUNTER_MARGIN = 4;

constexpr std::string_view CONNECTION_FAILED = "Connection failed!";
constexpr std::string_view FETCH_FAILED = "Fetch data failed!";

struct MirroredSave {
    std::string_view slot;
    bool (*existsLocally)();
    double (*localTime)();
    bool (*load)(std::string_view);
};

constexpr MirroredSave SAVES[] = {
    {GS::MAINSAVE_ID, Settings::doesLocalSaveExist, Settings::checkLocalMainSaveTime, Settings::decodeAndLoadSaveData},
    {GS::MEDALSSAVE_ID, Medals::doesLocalSaveExist, Medals::checkLocalMedalsSaveTime, Medals::decodeAndLoadMedalsData},
};

// Takes up each cloud copy that is newer than its file, and uploads the result.
void reconcile() {
    std::vector<std::string_view> toUpload;
    for (const MirroredSave& save : SAVES) {
        const std::string cloud = GS::getEncodedSaveData(save.slot);
        // Equal times keep the local save: at 100 on both sides nothing is loaded, at 101 in the
        // cloud its copy is.
        if (!cloud.empty() && (!save.existsLocally() || save.localTime() < GS::getTimeStamp(save.slot)))
            save.load(cloud);

        // A cloud save that could not be read may be the player's only one, and an upload would
        // write over it.
        const bool unreadOnlyCopy = GS::doesSaveExist(save.slot) && cloud.empty() && !save.existsLocally();
        if (!unreadOnlyCopy)
            toUpload.push_back(save.slot);
    }
    GS::synchToCloud(toUpload);
}

} // namespace

StartUp::StartUp() : Section(Global::SECTION_STARTUP) {}

const std::string& StartUp::log() const {
    return _log->text();
}

void StartUp::_build() {
    // No height is given, as it grows with the text; _onMessage measures it to see when the log is
    // full.
    _log = addLabel(*this, {LOG_MARGIN, LOG_MARGIN, Global::stageW(), 0}, "", Global::C64FONT);
    _log->setAlign(HAlign::Left, VAlign::Top);
    _log->setAutoSize(AutoSize::Vertical);

    _counter = add<TextField>(COUNTER_WIDTH, COUNTER_HEIGHT, "", Global::C64FONT);
    _counter->setAlign(HAlign::Right);
    _counter->setPosition(Global::stageW() - COUNTER_WIDTH - COUNTER_MARGIN,
                          Global::STAGEH - COUNTER_HEIGHT - COUNTER_MARGIN);

    _endPhaseAfter(PHASE_FRAMES);
}

void StartUp::_main() {
    // Zero means that no count is running; a waiting phase stays here until _endPhaseAfter sets a
    // new one.
    if (_timerLeft == 0)
        return Section::_main();
    // With 200 frames set and 50 left, 50 / 2.0 = 25, so the counter shows 75%.
    _counter->setText("Working... " + std::to_string(toInt(100 - _timerLeft / (_timerLength / 100.0))) + "%");
    if (--_timerLeft == 0)
        _nextPhase();
}

void StartUp::_nextPhase() {
    switch (_phase) {
    case Phase::Start: _phase = Phase::ConnectToGS; return _connect();
    case Phase::ConnectToGS: _phase = Phase::FetchCloudData; return _fetch();
    case Phase::FetchCloudData:
        _phase = Phase::Exit;
        GS::eventObj().removeEventListeners(this);
        _print("OK all done! Continuing...");
        return _endPhaseAfter(EXIT_FRAMES);
    case Phase::Exit: return _exit();
    }
}

void StartUp::_connect() {
    EventDispatcher& service = GS::eventObj();
    service.addEventListener(Global::EVENT_RECEIVE_MESSAGE, this, &StartUp::_onMessage);
    // Comes before the listeners, which need the new _waiting, and before the request, since
    // GS::connect can report failure within the call.
    _await(CONNECTION_FAILED);
    service.addEventListener(GS::EVENT_GS_ONCONNECTED, _waiting.get(), [this] { _endPhaseAfter(CONNECTED_FRAMES); });
    service.addEventListener(GS::EVENT_GS_ONCONNECTFAILED, _waiting.get(), [this] { _endPhase(CONNECTION_FAILED); });
    GS::connect();
}

void StartUp::_fetch() {
    // Without a sign-in there is nothing to ask for, and the phase just runs out its time.
    if (!Global::signedIntoGameServices())
        return _endPhaseAfter(PHASE_FRAMES);
    EventDispatcher& service = GS::eventObj();
    _await(FETCH_FAILED);
    service.addEventListener(GS::EVENT_GS_FETCHDATAFAILED, _waiting.get(), [this] { _endPhase(FETCH_FAILED); });
    service.addEventListener(GS::EVENT_GS_NOCLOUDDATA, _waiting.get(), [this] { _endPhase("No cloud data found!"); });
    service.addEventListener(GS::EVENT_GS_LOADCLOUDDATACOMPLETE, _waiting.get(), [this] { _parse(); });
    GS::fetchDataList();
}

void StartUp::_parse() {
    _print("Processing cloud data...");
    _await(FETCH_FAILED);
    // Only this answer leads to reconcile; after a timeout the saves are left as they are.
    GS::eventObj().addEventListener(GS::EVENT_GS_PARSECLOUDDATACOMPLETE, _waiting.get(), [this] {
        _endPhase("Processing complete!\n");
        reconcile();
    });
    GS::beginParseData();
}

void StartUp::_await(std::string_view failure) {
    _waiting = std::make_unique<EventDispatcher>();
    _tweens.purge();
    _tweens.delayCall(PATIENCE_SECONDS, [this, failure] { _endPhase(failure); });
}

void StartUp::_endPhase(std::string_view line) {
    _print(line);
    _endPhaseAfter(PHASE_FRAMES);
}

// The timeout must go along with the listeners: left running, it would cut into a later phase. The
// frames must be above zero, or _main would take the phase for one that waits.
void StartUp::_endPhaseAfter(int frames) {
    _waiting.reset();
    _tweens.purge();
    _timerLength = _timerLeft = frames;
}

void StartUp::_print(std::string_view line) {
    _log->setText(_log->text() + std::string(line) + '\n');
}

void StartUp::_onMessage(const MessageData& message) {
    // Emptied before the new line is added, so that line becomes the first of the fresh log.
    if (_log->height() >= FULL_LOG_HEIGHT)
        _log->setText("");
    _print(message.msg);
}
