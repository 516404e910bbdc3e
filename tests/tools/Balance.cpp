// Has the test player fight the campaign and the skirmishes, and prints how it fared.
//
//     balance            everything
//     balance 26 50      only those levels
//     balance skirmish   only the skirmishes

#include "data/Levels.h"
#include "engine/core/Trace.h"
#include "support/Harness.h"
#include "support/Trial.h"
#include "tools/Workers.h"

#include <cstdio>
#include <map>

namespace {

constexpr int SEEDS = 5;
constexpr int LEAST_WINS = 4;
// The sharp player gets this many tries at a level without losing a flag.
constexpr int FLAWLESS_TRIES = 20;
constexpr int LEVELS_PER_CASTLE = 25;
constexpr int WIDTH_SAMPLE_STEP = 5;
constexpr int SAMPLE_WIDTHS[] = {512, 854};
constexpr int SHORTEST = 90;
constexpr int LONGEST = 240;

// Several battles of one kind, added up.
struct Tally {
    int battles = 0;
    int wins = 0;
    int flawless = 0;
    int flagsLost = 0;
    int seconds = 0;
    int secondsInWins = 0;
    int longestLull = 0;
    int unfinished = 0;

    void add(const BattleReport& report) {
        ++battles;
        wins += report.won;
        flawless += report.won && report.flagsLost == 0;
        flagsLost += report.flagsLost;
        seconds += report.seconds;
        secondsInWins += report.won ? report.seconds : 0;
        longestLull = std::max(longestLull, report.longestLull);
        unfinished += !report.ended;
    }
    double meanFlagsLost() const { return static_cast<double>(flagsLost) / std::max(battles, 1); }
    int meanLength() const { return wins > 0 ? secondsInWins / wins : seconds / std::max(battles, 1); }
};

struct LevelResult {
    Tally ordinary;
    Tally sharp;
    Tally idle;
    Tally atWidth[std::size(SAMPLE_WIDTHS)];
    // The first seed on which the sharp player lost no flag; 0 for none.
    int flawlessSeed = 0;
};

Tally playSeeds(Trial trial) {
    Tally tally;
    for (trial.seed = 1; trial.seed <= SEEDS; ++trial.seed)
        tally.add(trial.play());
    return tally;
}

LevelResult playLevel(int level) {
    LevelResult result;
    result.ordinary = playSeeds({.level = level});
    result.idle = playSeeds({.level = level, .skill = Skill::idle()});
    for (int seed = 1; seed <= SEEDS || (result.flawlessSeed == 0 && seed <= FLAWLESS_TRIES); ++seed) {
        const BattleReport report = Trial{.level = level, .skill = Skill::sharp(), .seed = seed}.play();
        if (seed <= SEEDS)
            result.sharp.add(report);
        if (result.flawlessSeed == 0 && report.won && report.flagsLost == 0)
            result.flawlessSeed = seed;
    }
    if (level % WIDTH_SAMPLE_STEP == 0)
        for (std::size_t i = 0; i < std::size(SAMPLE_WIDTHS); ++i)
            result.atWidth[i] = playSeeds({.level = level, .width = SAMPLE_WIDTHS[i]});
    return result;
}

std::string faultsOf(const LevelResult& result) {
    std::string faults;
    if (result.ordinary.wins < LEAST_WINS)
        faults += " TOO-HARD";
    if (result.idle.wins > 0)
        faults += " WINS-ITSELF";
    if (result.flawlessSeed == 0)
        faults += " NEVER-FLAWLESS";
    if (result.ordinary.unfinished + result.sharp.unfinished + result.idle.unfinished > 0)
        faults += " NEVER-ENDS";
    for (std::size_t i = 0; i < std::size(SAMPLE_WIDTHS); ++i)
        if (result.atWidth[i].battles > 0 && result.atWidth[i].wins < LEAST_WINS)
            faults += " TOO-HARD-AT-" + std::to_string(SAMPLE_WIDTHS[i]);
    return faults;
}

void printLevel(int level, const LevelResult& result) {
    const Tally& ordinary = result.ordinary;
    std::printf("%5d | %4d %5.1f %5ds %3ds | %4d %5.1f %8d | %4d |", level, ordinary.wins, ordinary.meanFlagsLost(),
                ordinary.meanLength(), ordinary.longestLull, result.sharp.wins, result.sharp.meanFlagsLost(),
                result.flawlessSeed, result.idle.wins);
    for (const Tally& tally : result.atWidth) {
        if (tally.battles > 0)
            std::printf(" %4d %5.1f |", tally.wins, tally.meanFlagsLost());
        else
            std::printf("%13s", "|");
    }
    std::printf("%s\n", faultsOf(result).c_str());
}

void printSummary(const std::map<int, LevelResult>& results, int first, int last) {
    int levels = 0, wins = 0, sharpWins = 0, idleWins = 0, seconds = 0, wellTimed = 0;
    double flags = 0, sharpFlags = 0;
    for (const auto& [level, result] : results) {
        if (level < first || level > last)
            continue;
        const int length = result.ordinary.meanLength();
        ++levels;
        wins += result.ordinary.wins;
        flags += result.ordinary.meanFlagsLost();
        sharpWins += result.sharp.wins;
        sharpFlags += result.sharp.meanFlagsLost();
        idleWins += result.idle.wins;
        seconds += length;
        wellTimed += length >= SHORTEST && length <= LONGEST;
    }
    if (levels > 0)
        std::printf("levels %2d-%-3d of %3d battles: ordinary wins %3d, loses %.2f flags; sharp wins %3d, loses %.2f; "
                    "idle wins %d; mean %ds, %d of %d last %d-%ds\n",
                    first, last, levels * SEEDS, wins, flags / levels, sharpWins, sharpFlags / levels, idleWins,
                    seconds / levels, wellTimed, levels, SHORTEST, LONGEST);
}

// Returns how many levels fall short.
int reportCampaign(int first, int last) {
    const auto list = inWorkers<LevelResult>(last - first + 1, [first](int index) { return playLevel(first + index); });
    std::printf("      | ordinary player        | sharp player        | idle | 512 wide   | 854 wide   |\n"
                "level | wins flags length lull | wins flags flawless | wins | wins flags | wins flags |\n");
    std::map<int, LevelResult> results;
    int faulty = 0;
    for (int level = first; level <= last; ++level) {
        printLevel(level, results[level] = list[level - first]);
        faulty += !faultsOf(results[level]).empty();
    }
    std::printf(
        "\nWins are out of %d seeds, flags are the mean lost, and flawless is the first seed with none lost.\n\n",
        SEEDS);
    printSummary(results, 1, 10);
    for (int start = 1; start <= last; start += LEVELS_PER_CASTLE)
        printSummary(results, start, start + LEVELS_PER_CASTLE - 1);
    std::printf("%d levels fall short.\n\n", faulty);
    return faulty;
}

// Returns how many runs never ended.
int reportSkirmishes(const std::vector<std::string>& modes) {
    const Skill skills[] = {Skill::ordinary(), Skill::sharp(), Skill::idle()};
    const int perMode = std::size(skills);
    const auto tallies = inWorkers<Tally>(static_cast<int>(modes.size()) * perMode, [&](int index) {
        return playSeeds({.mode = modes[index / perMode], .skill = skills[index % perMode]});
    });
    int unfinished = 0;
    for (std::size_t i = 0; i < modes.size(); ++i) {
        const Tally* tally = &tallies[i * perMode];
        const int endless = tally[0].unfinished + tally[1].unfinished + tally[2].unfinished;
        std::printf("%-13s ordinary lasts %3ds, sharp %3ds, idle %3ds%s\n", modes[i].c_str(), tally[0].meanLength(),
                    tally[1].meanLength(), tally[2].meanLength(), endless > 0 ? " NEVER-ENDS" : "");
        unfinished += endless;
    }
    return unfinished;
}

} // namespace

int main(int argc, char** argv) {
    setTraceSink([](std::string_view) {});
    int levels = 0;
    std::vector<std::string> modes;
    {
        const Harness documents;
        levels = Global::getNoOfLevels(1);
        for (const ModeRow& mode : Global::skirmishModes())
            modes.push_back(mode.id);
    }
    if (argc == 1) {
        const int faults = reportCampaign(1, levels);
        return faults + reportSkirmishes(modes) > 0;
    }
    if (std::string_view(argv[1]) == "skirmish")
        return reportSkirmishes(modes) > 0;
    const int first = std::clamp(std::atoi(argv[1]), 1, levels);
    return reportCampaign(first, std::clamp(std::atoi(argv[argc - 1]), first, levels)) > 0;
}
