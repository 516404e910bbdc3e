/*
 * Answers the game's platform calls from memory, keeping counts and lists that a test can inspect.
 * Requests to the game services all pass through `_answer`, which prefers a scripted reply to one
 * worked out from `slots` and posts it through `Platform` instead of calling back at once.
 * `FakePlatform` ties the parts together: it installs them when built and takes them out again
 * when destroyed.
 */
#include "support/FakePlatform.h"

#include "engine/core/Trace.h"

#include <algorithm>

std::optional<std::string> FakeStorage::read(std::string_view name) const {
    const auto file = files.find(std::string(name));
    return file == files.end() ? std::nullopt : std::optional(file->second);
}

bool FakeStorage::write(std::string_view name, std::string_view text) {
    // A full disk leaves the old contents and the write count as they were.
    if (full)
        return false;
    files[std::string(name)] = text;
    ++writes[std::string(name)];
    return true;
}

// Replaces any file already called `to`. When `from` is missing nothing changes and the result is
// false. Renames do not count as writes.
bool FakeStorage::rename(std::string_view from, std::string_view to) {
    auto file = files.extract(std::string(from));
    if (file)
        files[std::string(to)] = file.mapped();
    return !file.empty();
}

void FakeSound::playMusic(std::string_view name, int repeats, double volume) {
    music = name;
    musicRepeats = repeats;
    musicVolume = volume;
    ++played[music];
}

void FakeSound::playEffect(std::string_view name, double volume) {
    effectVolume = volume;
    ++played[std::string(name)];
}

int FakeSound::timesPlayed(std::string_view name) const {
    const auto count = played.find(name);
    return count == played.end() ? 0 : count->second;
}

bool FakeShell::openUrl(std::string_view url) {
    openedUrls.emplace_back(url);
    return true;
}

int FakeGameServices::timesAsked(Request request) const {
    return static_cast<int>(std::ranges::count(requests, request));
}

void FakeGameServices::initialise(Kind, Reply reply) {
    _answer(Request::Initialise, reply, [] { return Answer{}; });
}

// The flag is set only by the unscripted path. A test that scripts a successful sign-in must set
// `signedIn` itself if the game is to see it.
void FakeGameServices::signIn(Reply reply) {
    _answer(Request::SignIn, reply, [&] {
        signedIn = true;
        return Answer{};
    });
}

void FakeGameServices::list(Reply reply) {
    _answer(Request::List, reply, [&] {
        Answer answer;
        for (const auto& [name, slot] : slots)
            answer.games.push_back({name, slot.description});
        return answer;
    });
}

void FakeGameServices::open(const SavedGame& game, Reply reply) {
    _answer(Request::Open, reply, [&] {
        const auto slot = slots.find(game.uniqueName);
        return slot == slots.end() ? Answer{Outcome::NotFound} : Answer{.games = {slot->second}};
    });
}

void FakeGameServices::resolveConflict(const std::string&, const SavedGame& chosen, Reply reply) {
    // The assignment stores the chosen save and also yields it for the answer.
    _answer(Request::Resolve, reply, [&] { return Answer{.games = {slots[chosen.uniqueName] = chosen}}; });
}

void FakeGameServices::create(const std::string& uniqueName, Reply reply) {
    _answer(Request::Create, reply, [&] { return Answer{.games = {slots[uniqueName] = {uniqueName}}}; });
}

void FakeGameServices::save(const SavedGame& game, Reply reply) {
    _answer(Request::Save, reply, [&] { return Answer{.games = {slots[game.uniqueName] = game}}; });
}

// Uses up one scripted answer for each request, or works one out when the queue is empty. An empty
// optional means silence: it is used up, but no reply follows. With `SILENCE` scripted once for
// `List`, the first `list` gets nothing and the second gets the slots. The unscripted work happens
// right here, so a save is in `slots` before its reply arrives, even when `reply` is empty.
void FakeGameServices::_answer(Request request, const Reply& reply, const std::function<Answer()>& unscripted) {
    requests.push_back(request);
    auto& queue = _script[request];
    if (queue.empty())
        queue.emplace_back(unscripted());
    // The answer is copied into the task, since its place in the queue is gone by the time the
    // task runs.
    if (queue.front() && reply)
        Platform::post([reply, answer = *queue.front()] { reply(answer); });
    queue.pop_front();
}

void FakeAdverts::send(std::string_view event, std::any data) {
    // Set before the event goes out, so that a listener asking `isLoaded` gets the new state. Only
    // another `load` clears it.
    loaded = loaded || event == LOADED;
    dispatchEventWith(event, false, std::move(data));
}

void FakeAdverts::load(std::string_view unitId) {
    loaded = false;
    requestedUnits.emplace_back(unitId);
}

FakePlatform::FakePlatform() {
    install();
    setTraceSink([this](std::string_view line) { traces.emplace_back(line); });
}

FakePlatform::~FakePlatform() {
    // The sink holds `this`, so it must not outlive the object.
    setTraceSink({});
    Platform::install({});
}

void FakePlatform::install(Storage* disk, GameServices* cloud) {
    Platform::install({disk ? disk : &storage, &clock, &sound, &shell, cloud ? cloud : &gameServices, &adverts, &social,
                       &playServices});
}

bool FakePlatform::traced(std::string_view text) const {
    return std::ranges::any_of(traces, [&](const std::string& line) { return line.find(text) != line.npos; });
}
