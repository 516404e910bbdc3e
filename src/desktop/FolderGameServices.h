#pragma once

#include "engine/platform/GameServices.h"
#include "engine/platform/Storage.h"

// The desktop's "cloud": a second copy of each save in a folder of its own, from which a lost or damaged one comes
// back. Signing in always succeeds, and with one writer there are no conflicts.
class FolderGameServices final : public GameServices {
public:
    explicit FolderGameServices(Storage& folder) : _folder(folder) {}

    bool isSupported() const override { return true; }
    bool supports(Kind) const override { return true; }
    void initialise(Kind kind, Reply reply) override;
    bool isSignedIn() const override { return _signedIn; }
    void signIn(Reply reply) override;
    void registerPlayer() override {}

    void list(Reply reply) override;
    void open(const SavedGame& game, Reply reply) override;
    void resolveConflict(const std::string& conflictId, const SavedGame& chosen, Reply reply) override;
    void create(const std::string& uniqueName, Reply reply) override;
    void save(const SavedGame& game, Reply reply) override;

private:
    Storage& _folder;
    bool _signedIn = false;
};
