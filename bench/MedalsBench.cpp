#include "data/Global.h"
#include "engine/platform/FolderStorage.h"
#include "support/PlayerRig.h"
#include "support/TemporaryFolder.h"

#include <benchmark/benchmark.h>

// The busiest frame that the event log sees: one blast in a crowd logs 150 events, and the medals file is written as
// the frame ends. The budget is 2 ms of the game's own time.
namespace {

void logBlast(benchmark::State& state) {
    constexpr int goblins = 50;
    const std::vector<EnemyRow>& types = Global::enemies();
    for ([[maybe_unused]] auto frame : state) {
        for (int goblin = 0; goblin < goblins; ++goblin) {
            const std::string& type = types[goblin % types.size()].id;
            for (const std::string_view event : {Log::HIT, Log::BURN, Log::KILL})
                Log::addEvent(Global::MODE_CAMPAIGN, {event, type, "bomb", 1});
        }
        Log::flushRockFromHitLog(1);
        Medals::flush();
    }
}

void frameOf150Events(benchmark::State& state) {
    const PlayerRig rig;
    Medals::updateDataSet("MODE_CAMPAIGN1");
    logBlast(state);
}

// The same with the wait for the disk, which shows as real time over CPU time.
void frameOf150EventsOnDisk(benchmark::State& state) {
    const TemporaryFolder folder;
    FolderStorage disk(folder.path());
    PlayerRig rig;
    rig.install(&disk);
    Medals::updateDataSet("MODE_CAMPAIGN1");
    logBlast(state);
}

} // namespace

BENCHMARK(frameOf150Events)->Unit(benchmark::kMillisecond);
BENCHMARK(frameOf150EventsOnDisk)->Unit(benchmark::kMillisecond);
