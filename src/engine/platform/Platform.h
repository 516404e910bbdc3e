#pragma once

#include "engine/platform/Adverts.h"
#include "engine/platform/Clock.h"
#include "engine/platform/DeviceShell.h"
#include "engine/platform/GameServices.h"
#include "engine/platform/PlayServices.h"
#include "engine/platform/SocialNetwork.h"
#include "engine/platform/SoundDevice.h"
#include "engine/platform/Storage.h"

// Everything outside the game. The desktop shell installs the real services and the tests install fakes.
namespace Platform {

struct Services {
    Storage* storage = nullptr;
    Clock* clock = nullptr;
    SoundDevice* sound = nullptr;
    DeviceShell* shell = nullptr;
    GameServices* gameServices = nullptr;
    Adverts* adverts = nullptr;
    SocialNetwork* social = nullptr;
    PlayServices* playServices = nullptr;
};

// Also drops the answers that the previous services had posted.
void install(const Services& services);

Storage& storage();
Clock& clock();
SoundDevice& sound();
DeviceShell& shell();
GameServices& gameServices();
Adverts& adverts();
SocialNetwork& social();
PlayServices& playServices();

// A service posts its answer, and the game takes delivery between frames.
void post(std::function<void()> answer);
// Delivers what was posted before the call; false when there was nothing.
bool deliverAnswers();

} // namespace Platform
