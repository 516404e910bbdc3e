#include "data/Draws.h"
#include "data/Global.h"
#include "engine/display/DrawList.h"
#include "support/BattleFixture.h"
#include "support/Trial.h"
#include "widgets/Debris.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <ctime>
#include <map>
#include <numeric>

// How fast a battle runs. Each figure stands beside its budget, and the label says whether they all hold.
namespace {

constexpr int GOBLINS = 200;
constexpr int ROCKS = 20;
constexpr int PARTICLES = 1000;
constexpr Point OFF_STAGE{-100, 0};
// Long enough for the first goblins to have reached the top of the wall.
constexpr int SETTLING_FRAMES = 20 * Global::STAGE_FPS;
constexpr int MEASURED_FRAMES = 30 * Global::STAGE_FPS;

// This thread's own time, which other work on the machine does not lengthen.
double cpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

double wallMilliseconds() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double percentile(std::vector<double> samples, int percent) {
    const auto nth = samples.begin() + samples.size() * percent / 100;
    std::ranges::nth_element(samples, nth);
    return *nth;
}

// A full garrison under a night sky, against so many times the standard crowd. Whatever goes is replaced within the
// frame's own time, and the oldest debris makes way for the blood that the rocks spill.
class Crowd {
public:
    explicit Crowd(int scale)
        : _battle(
              {.elements = R"(<extras crossbows="4" archers="2"/>)", .attributes = R"(bg="bg-night" coins="false")"}),
          _scale(scale) {
        // A boss would end the battle, and one blast of dynamite would turn half the crowd into particles.
        for (const EnemyRow& row : Global::enemies())
            if (!row.isBoss && row.id != Global::ENEMYTYPE_DYNAMITE)
                _types.push_back(row.id);
        for (int frame = 0; frame < SETTLING_FRAMES; ++frame)
            _update();
    }

    void measureFrame() {
        const double start = cpuMilliseconds(), wallStart = wallMilliseconds();
        _update();
        // Box2D times itself by the wall clock.
        updateOverBox2D.push_back((wallMilliseconds() - wallStart) / _battle.field.space.stepMilliseconds());
        _battle.stage().render(_drawList, 3);
        frameTimes.push_back(cpuMilliseconds() - start);
        drawCalls = std::max(drawCalls, _drawList.batches().size());
        bodies += _battle.field.space.bodyCount();
    }

    double totalTime() const { return std::accumulate(frameTimes.begin(), frameTimes.end(), 0.0); }

    std::vector<double> updateOverBox2D;
    std::vector<double> frameTimes;
    double bodies = 0;
    std::size_t drawCalls = 0;

private:
    void _update() {
        Battlefield& field = _battle.field;
        field.blessings.bless(Blessing::Flags);
        // A few at a time, or they would all march in step.
        for (int i = 0; i < 2 * _scale && field.horde.list().size() < GOBLINS * _scale; ++i) {
            const std::string_view type = drawFrom(_types);
            field.horde.add(type, coinToss() ? Global::SIDE_L : Global::SIDE_R);
        }
        while (field.rocks.list().size() < ROCKS * _scale)
            field.rocks.drop("standard", _overTheWall());
        int surplus = field.bursts.debris().numChildren() - PARTICLES * _scale;
        field.bursts.debris().forEachBody([&surplus](physics::Body& piece) {
            if (surplus-- > 0)
                piece.setPosition(OFF_STAGE);
        });
        while (field.bursts.debris().numChildren() < PARTICLES * _scale)
            field.bursts.fairyDustFromRock(_overTheWall());
        _battle.frames();
    }

    static Point _overTheWall() {
        return {Global::randomNumber(Global::castleWallLeft(), Global::castleWallRight()), Global::castleY()};
    }

    BattleFixture _battle;
    int _scale;
    std::vector<std::string_view> _types;
    DrawList _drawList;
};

// Reports a figure, and names it in the label if it is not within its budget.
class Budgets {
public:
    explicit Budgets(benchmark::State& state) : _state(state) {}
    ~Budgets() { _state.SetLabel(_missed.empty() ? "within budget" : "MISSED:" + _missed); }

    void atMost(const std::string& name, double figure, double budget) { _report(name, figure, figure <= budget); }
    void atLeast(const std::string& name, double figure, double budget) { _report(name, figure, figure >= budget); }

private:
    void _report(const std::string& name, double figure, bool holds) {
        _state.counters[name] = figure;
        if (!holds)
            _missed += " " + name;
    }

    benchmark::State& _state;
    std::string _missed;
};

void crowdedFrame(benchmark::State& state) {
    Crowd crowd(1);
    for ([[maybe_unused]] auto frame : state)
        crowd.measureFrame();
    state.counters["bodies"] = crowd.bodies / MEASURED_FRAMES;
    Budgets budgets(state);
    budgets.atMost("updateOverBox2D", percentile(crowd.updateOverBox2D, 50), 2);
    budgets.atMost("ms99InAHundred", percentile(crowd.frameTimes, 99), 4);
    budgets.atMost("drawCalls", crowd.drawCalls, 40);
}

// The two crowds take turns and each keeps its best time, since a busy machine slows even a thread's own clock.
void doubledCrowd(benchmark::State& state) {
    std::map<int, std::vector<double>> times;
    std::size_t drawCalls = 0;
    for ([[maybe_unused]] auto round : state) {
        for (const int scale : {1, 2}) {
            Crowd crowd(scale);
            for (int frame = 0; frame < MEASURED_FRAMES / 3; ++frame)
                crowd.measureFrame();
            times[scale].push_back(crowd.totalTime());
            drawCalls = std::max(drawCalls, crowd.drawCalls);
        }
    }
    Budgets budgets(state);
    budgets.atMost("costOfDoubling", std::ranges::min(times[2]) / std::ranges::min(times[1]), 2.5);
    budgets.atMost("drawCalls", drawCalls, 40);
}

// From loading the pictures to the results, the test player's thinking included.
void campaignLevel(benchmark::State& state) {
    const double start = cpuMilliseconds();
    double secondsPlayed = 0;
    for ([[maybe_unused]] auto battle : state)
        secondsPlayed += Trial{.level = static_cast<int>(state.range())}.play().seconds;
    Budgets(state).atLeast("timesRealTime", secondsPlayed * 1000 / (cpuMilliseconds() - start), 100);
}

} // namespace

BENCHMARK(crowdedFrame)->Iterations(MEASURED_FRAMES)->Unit(benchmark::kMillisecond);
BENCHMARK(doubledCrowd)->Iterations(3)->Unit(benchmark::kSecond);
BENCHMARK(campaignLevel)->Arg(5)->Arg(45)->Arg(85)->Unit(benchmark::kMillisecond);
