/*
 * Serves saved games from a Storage folder, one entry under each unique name. Every request does
 * its work at once, but its reply goes out through answer(), which posts it with its own copy of
 * the outcome instead of calling it directly.
 */
#include "desktop/FolderGameServices.h"

#include "engine/platform/Platform.h"
#include "services/GS.h"

namespace {

void answer(GameServices::Reply reply, GameServices::Answer outcome = {}) {
    Platform::post([reply = std::move(reply), outcome = std::move(outcome)] { reply(outcome); });
}

} // namespace

void FolderGameServices::initialise(Kind, Reply reply) {
    answer(reply);
}

void FolderGameServices::signIn(Reply reply) {
    _signedIn = true;
    answer(reply);
}

void FolderGameServices::list(Reply reply) {
    Answer listed;
    // Looks only for the two known slots and lists their names without data; open() reads the
    // contents.
    for (const std::string_view slot : {GS::MAINSAVE_ID, GS::MEDALSSAVE_ID})
        if (_folder.exists(slot))
            listed.games.push_back({std::string(slot)});
    answer(reply, listed);
}

void FolderGameServices::open(const SavedGame& game, Reply reply) {
    if (const auto data = _folder.read(game.uniqueName))
        answer(reply, {.games = {{game.uniqueName, game.description, *data}}});
    else
        answer(reply, {_folder.exists(game.uniqueName) ? Outcome::Failed : Outcome::NotFound, {}, "cannot be read"});
}

// The chosen game simply overwrites whatever is stored under its name.
void FolderGameServices::resolveConflict(const std::string&, const SavedGame& chosen, Reply reply) {
    save(chosen, reply);
}

void FolderGameServices::create(const std::string& uniqueName, Reply reply) {
    // The file comes with the first save, so that there is never an empty one.
    answer(reply, {.games = {{uniqueName}}});
}

void FolderGameServices::save(const SavedGame& game, Reply reply) {
    answer(reply, {_folder.write(game.uniqueName, game.data) ? Outcome::Success : Outcome::Error});
}
