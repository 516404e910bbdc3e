#pragma once

#include "app/Services.h"
#include "data/Documents.h"
#include "data/Layout.h"
#include "data/Tuning.h"
#include "services/Audio.h"
#include "services/Log.h"
#include "services/Medals.h"
#include "services/Settings.h"
#include "services/TextCodec.h"
#include "support/FakePlatform.h"

// The documents, the player's state and the medals on a fake platform, without a stage or any pictures.
struct PlayerRig : FakePlatform {
    PlayerRig() { start(); }
    ~PlayerRig() { Medals::setAnnouncer({}); }

    // As at a launch: nothing but the files is left of the run before.
    void start() {
        Global::calcWidth(Global::STAGEW, Global::STAGEH, Global::STAGEH);
        startServices(documents);
        Medals::setAnnouncer([this](std::string_view key) { announced.emplace_back(key); });
    }

    std::string& file(std::string_view name) { return storage.files[std::string(name)]; }
    std::string xmlIn(std::string_view name) { return TextCodec::uncompress(file(name)).value_or("(unreadable)"); }
    int writesOf(std::string_view name) { return storage.writes[std::string(name)]; }

    Documents documents;
    std::vector<std::string> announced;
};
