#pragma once

#include "widgets/Section.h"

class TextField;
struct MessageData;

// The first screen of every run. It signs the player in, fetches the cloud saves and keeps the newer copy of each, with
// a running log in one corner and a counter in the other. Nothing that fails, or never answers, holds it up for good.
class StartUp : public Section {
public:
    StartUp();

    const std::string& log() const;

private:
    enum class Phase { Start, ConnectToGS, FetchCloudData, Exit };

    void _build() override;
    void _main() override;

    void _nextPhase();
    void _connect();
    void _fetch();
    void _parse();

    // Starts the wait for an answer; after too long without one the phase ends with this line in the log.
    void _await(std::string_view failure);
    void _endPhase(std::string_view line);
    void _endPhaseAfter(int frames);

    void _print(std::string_view line);
    void _onMessage(const MessageData& message);

    Phase _phase = Phase::Start;
    int _timerLength = 0;
    int _timerLeft = 0;
    // Owns the listeners for the answer that is awaited, so that a late one is not heard.
    std::unique_ptr<EventDispatcher> _waiting;
    TextField* _log = nullptr;
    TextField* _counter = nullptr;
};
