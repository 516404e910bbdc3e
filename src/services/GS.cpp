/*
 * Talks to the platform's game services on behalf of two save slots, and tells how it goes through
 * events and messages on eventObj. The calls build on each other: connect signs the player in,
 * fetchDataList finds which slots have a cloud save, beginParseData opens and reads those, and
 * synchToCloud writes slots up. Opening and uploading each work through a queue, in which a reply
 * starts the next slot. What was read stays in the slots for getTimeStamp and getEncodedSaveData.
 */
#include "services/GS.h"

#include "data/Events.h"
#include "data/RunState.h"
#include "engine/platform/Platform.h"
#include "services/Medals.h"
#include "services/Settings.h"

#include <algorithm>
#include <array>
#include <deque>

namespace GS {

namespace {

using Answer = GameServices::Answer;
using Outcome = GameServices::Outcome;

// Ties one save's name in the cloud to the functions that encode and date it, and to what was last
// read.
struct Slot {
    std::string id;
    const char* description;
    std::string (*encode)();
    std::optional<double> (*timeStampOf)(std::string_view);

    // None while the slot is not known to exist.
    std::optional<SavedGame> record;
    std::string text;
    double timeStamp = -1;
};

struct State {
    std::array<Slot, 2> slots{{
        {std::string(MAINSAVE_ID), "Main save game", Settings::getEncodedSaveGame, Settings::timeStampOf},
        {std::string(MEDALSSAVE_ID), "Medals save game", Medals::getEncodedMedalsData, Medals::timeStampOf},
    }};
    std::deque<Slot*> toOpen;
    std::deque<Slot*> toUpload;
    bool busy = false;
    std::unique_ptr<EventDispatcher> eventObj = std::make_unique<EventDispatcher>();
} state;

Slot* findSlot(std::string_view id) {
    for (Slot& slot : state.slots)
        if (slot.id == id)
            return &slot;
    return nullptr;
}

Slot* takeFirst(std::deque<Slot*>& list) {
    if (list.empty())
        return nullptr;
    Slot* slot = list.front();
    list.pop_front();
    return slot;
}

void send(std::string_view event) {
    eventObj().dispatchEventWith(event);
}

void say(std::string message) {
    eventObj().dispatchEventWith(Global::EVENT_RECEIVE_MESSAGE, false, MessageData{std::move(message)});
}

void failSignIn() {
    say("ERROR: Sign in failed!");
    send(EVENT_GS_ONCONNECTFAILED);
}

void onSignIn(const Answer& answer) {
    if (answer.outcome != Outcome::Success)
        return failSignIn();
    // Set before the event, as synchToCloud does nothing without it.
    Global::setSignedIntoGameServices(true);
    say("Signed in");
    Platform::gameServices().registerPlayer();
    send(EVENT_GS_ONCONNECTED);
}

void onInitialised(const Answer& answer) {
    if (answer.outcome != Outcome::Success)
        return failSignIn();
    say("Signing in...");
    if (!Platform::gameServices().isSignedIn())
        return Platform::gameServices().signIn(onSignIn);
    Global::setSignedIntoGameServices(true);
    say("Already signed in");
    send(EVENT_GS_ONCONNECTED);
}

void onList(const Answer& answer) {
    if (answer.outcome != Outcome::Success) {
        say("LOAD ERROR: " + answer.detail + " - " + answer.conflictId + " - " + answer.phase);
        return send(EVENT_GS_FETCHDATAFAILED);
    }
    bool found = false;
    for (const SavedGame& game : answer.games) {
        // Games under other names are passed over; a list with none of ours counts as no cloud
        // data.
        if (Slot* slot = findSlot(game.uniqueName)) {
            slot->record = game;
            found = true;
        }
    }
    send(found ? EVENT_GS_LOADCLOUDDATACOMPLETE : EVENT_GS_NOCLOUDDATA);
}

void read(const SavedGame& game) {
    Slot* slot = findSlot(game.uniqueName);
    if (!slot)
        return;
    slot->record = game;
    // The time doubles as the test of the data: if none can be read, the text is emptied but the
    // record stays, so doesSaveExist still says yes. StartUp relies on this to spare a save it
    // could not read.
    const std::optional<double> timeStamp = slot->timeStampOf(game.data);
    slot->text = timeStamp ? game.data : "";
    slot->timeStamp = timeStamp.value_or(-1);
}

// Opening goes round in a ring: openNextSlot, onOpened, perhaps resolveConflict, and openNextSlot
// again until the queue is empty.
void openNextSlot();

void resolveConflict(const Slot& slot, const Answer& conflict) {
    say("Conflict detected!");
    // The first copy with a name is put forward; if there is none, the slot is skipped so that the
    // ring goes on.
    const auto chosen =
        std::ranges::find_if(conflict.games, [](const SavedGame& game) { return !game.uniqueName.empty(); });
    if (chosen == conflict.games.end())
        return openNextSlot();

    say("Attempting to resolve conflict...");
    Platform::gameServices().resolveConflict(conflict.conflictId, *chosen, [&slot](const Answer& answer) {
        if (answer.outcome == Outcome::Success)
            say("Conflict resolved for " + slot.id);
        else if (answer.outcome == Outcome::Conflict)
            say("Unable to resolve conflict!");
        else
            say("ERROR: Could not resolve conflict!");
        openNextSlot();
    });
}

void onOpened(const Slot& slot, const Answer& answer) {
    const std::string which = slot.id + " - " + answer.detail;
    switch (answer.outcome) {
    case Outcome::Success: std::ranges::for_each(answer.games, read); break;
    case Outcome::Failed: say("ERROR: Open data failed: " + which); break;
    case Outcome::Error: say("ERROR: Open data error: " + which); break;
    case Outcome::NotFound: say("ERROR: Data not found: " + which); break;
    // Returns, because resolveConflict carries on to the next slot itself; doing it here as well
    // would open two at once.
    case Outcome::Conflict: return resolveConflict(slot, answer);
    }
    openNextSlot();
}

void openNextSlot() {
    // The record is there, as beginParseData queues no slot without one. An empty queue, even at
    // the start, sends the event at once.
    if (Slot* slot = takeFirst(state.toOpen))
        Platform::gameServices().open(*slot->record, [slot](const Answer& answer) { onOpened(*slot, answer); });
    else
        send(EVENT_GS_PARSECLOUDDATACOMPLETE);
}

void write(Slot& slot, GameServices::Reply reply) {
    slot.record->description = slot.description;
    // Encoded at the moment of sending, so a slot that had to queue still goes up with the latest
    // state.
    slot.record->data = slot.encode();
    Platform::gameServices().save(*slot.record, std::move(reply));
}

void uploadNextSlot() {
    Slot* slot = takeFirst(state.toUpload);
    // Stays true until the queue has run dry, which keeps synchToCloud from starting a second
    // chain.
    state.busy = slot != nullptr;
    if (!slot)
        return;
    if (slot->record)
        return write(*slot, [](const Answer&) { uploadNextSlot(); });

    // A slot new to the cloud is created first, and the game that comes back is the record write
    // needs.
    Platform::gameServices().create(slot->id, [slot](const Answer& answer) {
        if (answer.outcome == Outcome::Success && !answer.games.empty()) {
            slot->record = answer.games.front();
            write(*slot, [](const Answer&) {});
        }
        uploadNextSlot();
    });
}

} // namespace

void init() {
    // Replaces eventObj too, so listeners and references from before this call are gone.
    state = {};
}

EventDispatcher& eventObj() {
    return *state.eventObj;
}

void connect() {
    GameServices& services = Platform::gameServices();
    using Kind = GameServices::Kind;
    const Kind kind = services.supports(Kind::GooglePlay) ? Kind::GooglePlay : Kind::GameCenter;
    if (!services.isSupported() || !services.supports(kind)) {
        send(EVENT_GS_ONCONNECTFAILED);
        return say("Cannot connect - game services not supported!");
    }
    say("Connecting to games services...");
    services.initialise(kind, onInitialised);
}

void fetchDataList() {
    say("Fetching data from cloud...");
    Platform::gameServices().list(onList);
}

void beginParseData() {
    // Drops what an unfinished earlier round may have left.
    state.toOpen.clear();
    for (Slot& slot : state.slots)
        if (slot.record)
            state.toOpen.push_back(&slot);
    openNextSlot();
}

void synchAllDataToCloud() {
    synchToCloud({MAINSAVE_ID, MEDALSSAVE_ID});
}

void synchToCloud(const std::vector<std::string_view>& ids) {
    // Ids given while an upload runs are dropped, not queued.
    if (!Global::signedIntoGameServices() || state.busy)
        return;
    for (const std::string_view id : ids)
        if (Slot* slot = findSlot(id))
            state.toUpload.push_back(slot);
    uploadNextSlot();
}

bool doesSaveExist(std::string_view id) {
    const Slot* slot = findSlot(id);
    return slot && slot->record;
}

double getTimeStamp(std::string_view id) {
    const Slot* slot = findSlot(id);
    // An unknown id gives 0, a known slot not yet read gives -1.
    return slot ? slot->timeStamp : 0;
}

std::string getEncodedSaveData(std::string_view id) {
    const Slot* slot = findSlot(id);
    return slot ? slot->text : "";
}

} // namespace GS
