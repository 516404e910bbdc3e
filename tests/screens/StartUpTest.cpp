/*
 * Runs the start-up section against a scripted games service and checks its log, its length in
 * frames, and which copy of the save wins. A Launch first gets its local file, cloud slots and
 * scripted answers, then toTheLogo() starts the game and steps it until the section changes.
 * Further tests call the cloud upload directly and time the logo screen. The settings are shared
 * global state, so building a save with saveOf() also alters what is in memory before the launch.
 */
#include "screens/StartUp.h"
#include "data/RunState.h"
#include "screens/Logo.h"
#include "services/GS.h"
#include "services/Medals.h"
#include "services/Settings.h"
#include "support/Harness.h"

#include <gmock/gmock.h>

namespace {

using testing::HasSubstr;
using Answer = GameServices::Answer;
using enum GameServices::Outcome;
using enum FakeGameServices::Request;

const std::string MAIN(GS::MAINSAVE_ID), MEDALS(GS::MEDALSSAVE_ID);
// The log of a run that gets as far as asking for the cloud data; cases append what follows.
const std::string SIGNED_IN =
    "Connecting to games services...\nSigning in...\nSigned in\nFetching data from cloud...\n";
const std::string DONE = "OK all done! Continuing...\n";

struct Launch : Harness {
    // A save with so many gems, stamped at this time of the clock.
    std::string saveOf(int gems, double milliseconds) {
        // Starting from init() and adding the difference gives exactly the wanted gems. The clock
        // must be set before encoding, which takes the stamp from it.
        Settings::init();
        Settings::addGems(gems - Settings::gems(), false);
        platform.clock.elapsed = milliseconds;
        return Settings::getEncodedSaveGame();
    }

    void toTheLogo() {
        launch();
        // The log is copied before each frame, since the section and its log are gone once the
        // logo takes over. The limit of 3600 frames, one minute, ends a launch that hangs.
        for (; sectionName() == "Section StartUp" && length < 60 * 60; ++length) {
            log = static_cast<StartUp*>(section())->log();
            frames();
        }
    }

    FakeGameServices& cloud = platform.gameServices;
    std::string log;
    int length = 0;
};

TEST(StartUp, LogsEachWayThroughAndAlwaysGoesOn) {
    const struct {
        std::function<void(FakeGameServices&)> prepare;
        std::string log;
        int seconds;
    } cases[] = {
        {[](auto& cloud) { cloud.supported = false; },
         "Connection failed!\nCannot connect - game services not supported!\n", 8},
        {[](auto& cloud) { cloud.script(SignIn, Answer{Failed}); },
         "Connecting to games services...\nSigning in...\nERROR: Sign in failed!\nConnection failed!\n", 8},
        {[](auto&) {}, SIGNED_IN + "No cloud data found!\n", 14},
        {[](auto& cloud) {
             // The three texts come out in the log in this order, joined by dashes.
             cloud.script(List, Answer{Error, {}, "offline", "c1", "load"});
         },
         SIGNED_IN + "LOAD ERROR: offline - c1 - load\nFetch data failed!\n", 14},
        {[](auto& cloud) { cloud.script(Initialise, cloud.SILENCE); },
         "Connecting to games services...\nConnection failed!\n", 8 + 15},
        {[](auto& cloud) { cloud.script(List, cloud.SILENCE); }, SIGNED_IN + "Fetch data failed!\n", 14 + 15},
        {[](auto& cloud) {
             // Without a slot the run would end at "No cloud data found!", and Open would not be
             // asked.
             cloud.slots[MAIN] = {MAIN};
             cloud.script(Open, cloud.SILENCE);
         },
         SIGNED_IN + "Processing cloud data...\nFetch data failed!\n", 14 + 15},
    };
    for (const auto& test : cases) {
        Launch game;
        test.prepare(game.cloud);
        game.toTheLogo();
        EXPECT_EQ(game.log, test.log + DONE);
        // An unanswered request adds 15 seconds: silence on Initialise gives 8 + 15 = 23 seconds,
        // or 1380 frames, give or take four.
        EXPECT_NEAR(game.length, test.seconds * 60, 4) << test.log;
        // With neither a local save nor a loaded one there is nothing to upload.
        EXPECT_EQ(game.cloud.timesAsked(Save), 0);
    }
}

TEST(StartUp, KeepsTheNewerCopyAndUploadsIt) {
    constexpr int LOCAL = 11, CLOUD = 22, NONE = -1;
    const struct {
        int localTime, cloudTime, gems;
    } cases[] = {{100, 200, CLOUD}, {200, 100, LOCAL}, {100, 100, LOCAL}, {NONE, 100, CLOUD}};
    for (const auto& test : cases) {
        Launch game;
        if (test.localTime != NONE)
            game.platform.storage.files["file1.dat"] = game.saveOf(LOCAL, test.localTime);
        // This call leaves 22 gems in memory, so finding 11 after the launch proves that the local
        // file was read.
        game.cloud.slots[MAIN] = {MAIN, "", game.saveOf(CLOUD, test.cloudTime)};
        game.toTheLogo();

        EXPECT_EQ(Settings::gems(), test.gems);
        EXPECT_EQ(game.platform.storage.writes["file1.dat"], 0);
        // The upload carries a new stamp, later than either copy's 100 or 200, whichever of them
        // won.
        EXPECT_GT(Settings::timeStampOf(game.cloud.slots[MAIN].data), game.platform.clock.epoch + 200);
        EXPECT_EQ(game.cloud.slots[MEDALS].description, "Medals save game");
        EXPECT_TRUE(Medals::timeStampOf(game.cloud.slots[MEDALS].data));
    }
}

TEST(StartUp, AnUnreadSlotIsOverwrittenOnlyByALocalSave) {
    // Two versions of the slot, the first of them empty. An answer of Conflict without any
    // versions is the separate case below.
    const Answer conflict{Conflict, {{}, {MAIN, "", "rival"}}};
    const struct {
        std::optional<Answer> opened, resolved;
        std::string line;
    } cases[] = {
        {Answer{Failed, {}, "why"}, {}, "ERROR: Open data failed: MAINSAVE - why"},
        {Answer{Error, {}, "why"}, {}, "ERROR: Open data error: MAINSAVE - why"},
        {Answer{NotFound, {}, "why"}, {}, "ERROR: Data not found: MAINSAVE - why"},
        {Answer{Success, {{MAIN, "", "garbage"}}}, {}, "Processing cloud data...\nProcessing complete!\n\n"},
        {Answer{Conflict}, {}, "Conflict detected!\nProcessing complete!"},
        {conflict, Answer{}, "Attempting to resolve conflict...\nConflict resolved for MAINSAVE"},
        {conflict, Answer{Error}, "ERROR: Could not resolve conflict!"},
        {conflict, conflict, "Unable to resolve conflict!"},
    };
    for (const auto& test : cases) {
        for (const bool hasLocalSave : {false, true}) {
            Launch game;
            if (hasLocalSave)
                game.platform.storage.files["file1.dat"] = game.saveOf(11, 100);
            game.cloud.slots[MAIN] = {MAIN, "", "precious"};
            // The slot holds "precious" whatever the script answers, so a launch that could not
            // read it must leave it alone unless the player has a save of their own.
            game.cloud.script(Open, test.opened);
            game.cloud.script(Resolve, test.resolved);
            game.toTheLogo();
            EXPECT_THAT(game.log, HasSubstr(test.line));
            EXPECT_EQ(game.cloud.slots[MAIN].data != "precious", hasLocalSave) << test.line;
        }
    }
}

TEST(CloudUploads, AreDroppedBeforeSignInOrWhileBusyAndSurviveFailures) {
    Launch game;
    GS::synchAllDataToCloud();
    // Not signed in yet, so the call is dropped without a request.
    EXPECT_TRUE(game.cloud.requests.empty());

    Global::setSignedIntoGameServices(true);
    // The first Create fails, so just one of the two slots goes on to a Save. The call after it is
    // dropped because the first is still busy.
    game.cloud.script(Create, Answer{Failed});
    GS::synchAllDataToCloud();
    GS::synchAllDataToCloud();
    game.frames(5);
    game.cloud.script(Save, game.cloud.SILENCE);
    game.cloud.script(Save, Answer{Error});
    GS::synchAllDataToCloud();
    game.frames(5);
    GS::synchAllDataToCloud();
    game.frames(5);
    // By round: Create, Create, Save; then Create for the slot still missing and a Save for both;
    // then Save, Save. The silent and the failed Save of the second round do not hold up the
    // third.
    EXPECT_EQ(game.cloud.requests, (std::vector{Create, Create, Save, Create, Save, Save, Save, Save}));
}

TEST(Logo, LastsFiveSecondsWhateverIsTouched) {
    Harness game;
    game.show<Logo>();
    game.seconds(3);
    EXPECT_TRUE(game.shows("VELKARROW v1.0.5"));
    game.tap({340, 190});
    // 180 frames have passed, and 119 more make 299; the tap must not shorten the 300.
    game.frames(119);
    EXPECT_EQ(game.exits(), 0);
    game.frames(1);
    EXPECT_EQ(game.exits(), 1);
}

} // namespace
