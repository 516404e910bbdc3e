/*
 * Forks a process that saves without pause, kills it after a slightly different delay each time,
 * and checks that the next start finds a whole save. The saver reports each finished round through
 * a pipe, which tells the test what must at least be on the disk.
 */
#include "engine/platform/FolderStorage.h"
#include "support/PlayerRig.h"
#include "support/TemporaryFolder.h"

#include <csignal>
#include <gtest/gtest.h>
#include <sys/wait.h>

namespace {

constexpr int KILLS = 200;
constexpr std::string_view COUNTER = "um#kill";

// Counts up in both files, the main one first, and tells of each round that is on the disk.
[[noreturn]] void saveForEver(int report) {
    // Each round starts from the gems and writes the counter outright, so a counter left one
    // behind by a kill between the two files catches up in the next attempt.
    for (int round = Settings::gems() + 1;; ++round) {
        Settings::addGems(1);
        Log::writeMedalValueFromDB(COUNTER, round);
        Medals::forceSaveMedals();
        if (write(report, &round, sizeof round) < 0)
            _exit(EXIT_FAILURE);
    }
}

// The last round that it told of.
int killASaver(int afterMicroseconds) {
    int ends[2];
    const pid_t saver = pipe(ends) == 0 ? fork() : -1;
    if (saver < 0)
        std::abort();
    if (saver == 0) {
        close(ends[0]);
        saveForEver(ends[1]);
    }
    // While this process held the writing end too, the last read below would never come to the end
    // of the pipe.
    close(ends[1]);

    int round = 0;
    // Waits for the first finished round, so that the kill falls among the saves and not in the
    // start.
    EXPECT_GT(read(ends[0], &round, sizeof round), 0);
    usleep(afterMicroseconds);
    kill(saver, SIGKILL);
    waitpid(saver, nullptr, 0);
    while (read(ends[0], &round, sizeof round) > 0) {
    }
    close(ends[0]);
    return round;
}

TEST(Saves, LoadWithTheOldStateOrTheNewWheneverTheGameIsKilled) {
    const TemporaryFolder folder;
    FolderStorage disk(folder.path());
    PlayerRig rig;
    rig.install(&disk);

    for (int attempt = 0; attempt < KILLS; ++attempt) {
        // The delays run from 0 to 3980 microseconds.
        const int saved = killASaver(attempt * 20);
        rig.start();
        ASSERT_FALSE(rig.traced("Cannot read"));
        for (const int loaded : {Settings::gems(), Log::readMedalValueFromDB(COUNTER)})
            ASSERT_TRUE(loaded == saved || loaded == saved + 1) << loaded << " after round " << saved;
    }
}

} // namespace
