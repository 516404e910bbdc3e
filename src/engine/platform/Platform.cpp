/*
 * Holds the one set of installed services and the queue of their answers. The getters dereference
 * without a check, so install must have supplied a service before it is asked for.
 */
#include "engine/platform/Platform.h"

#include <utility>

namespace Platform {

namespace {
Services installed;
std::vector<std::function<void()>> answers;
} // namespace

void install(const Services& services) {
    installed = services;
    answers.clear();
}

Storage& storage() {
    return *installed.storage;
}

Clock& clock() {
    return *installed.clock;
}

SoundDevice& sound() {
    return *installed.sound;
}

DeviceShell& shell() {
    return *installed.shell;
}

GameServices& gameServices() {
    return *installed.gameServices;
}

Adverts& adverts() {
    return *installed.adverts;
}

SocialNetwork& social() {
    return *installed.social;
}

PlayServices& playServices() {
    return *installed.playServices;
}

void post(std::function<void()> answer) {
    answers.push_back(std::move(answer));
}

bool deliverAnswers() {
    // Emptied before the calls, so an answer posted by an answer waits for the next delivery and
    // cannot disturb this loop.
    const auto due = std::exchange(answers, {});
    for (const auto& answer : due)
        answer();
    return !due.empty();
}

} // namespace Platform
