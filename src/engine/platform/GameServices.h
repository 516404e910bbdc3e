#pragma once

#include <functional>
#include <string>
#include <vector>

// One slot of the player's cloud storage.
struct SavedGame {
    std::string uniqueName;
    std::string description;
    std::string data;
};

// The platform's player account with its saved games. Each request is answered at most once, and never before the
// requesting call has returned.
class GameServices {
public:
    enum class Kind { GooglePlay, GameCenter };
    enum class Outcome { Success, Failed, Error, NotFound, Conflict };

    struct Answer {
        Outcome outcome = Outcome::Success;
        // What was listed, opened or created; for a conflict, the rival copies.
        std::vector<SavedGame> games;
        std::string detail;
        std::string conflictId;
        std::string phase;
    };
    using Reply = std::function<void(const Answer&)>;

    virtual ~GameServices() = default;

    virtual bool isSupported() const = 0;
    virtual bool supports(Kind kind) const = 0;
    virtual void initialise(Kind kind, Reply reply) = 0;
    virtual bool isSignedIn() const = 0;
    virtual void signIn(Reply reply) = 0;
    virtual void registerPlayer() = 0;

    virtual void list(Reply reply) = 0;
    virtual void open(const SavedGame& game, Reply reply) = 0;
    virtual void resolveConflict(const std::string& conflictId, const SavedGame& chosen, Reply reply) = 0;
    virtual void create(const std::string& uniqueName, Reply reply) = 0;
    virtual void save(const SavedGame& game, Reply reply) = 0;
};
