/*
 * Keeps the values that last for one run in a single struct, read and written through plain
 * functions. Having them all in one object is what lets resetRunState clear everything at once.
 */
#include "data/RunState.h"

#include <utility>

namespace Global {
namespace {

struct RunState {
    bool isReplay = false;
    int travellingFails = 0;
    bool fbSupported = false;
    bool adsInitialized = false;
    bool signedIntoGameServices = false;
    std::vector<std::string> selectedWeapons;
};

RunState run;

} // namespace

void resetRunState() {
    // Takes every default from the struct, so a new field is reset without a change here.
    run = {};
}

bool isReplay() {
    return run.isReplay;
}

void setIsReplay(bool replay) {
    run.isReplay = replay;
}

int travellingFails() {
    return run.travellingFails;
}

void setTravellingFails(int fails) {
    run.travellingFails = fails;
}

bool fbSupported() {
    return run.fbSupported;
}

void setFbSupported(bool supported) {
    run.fbSupported = supported;
}

bool adsInitialized() {
    return run.adsInitialized;
}

void setAdsInitialized(bool initialized) {
    run.adsInitialized = initialized;
}

bool signedIntoGameServices() {
    return run.signedIntoGameServices;
}

void setSignedIntoGameServices(bool signedIn) {
    run.signedIntoGameServices = signedIn;
}

// Refers to the live list, so its contents change with the next set or reset.
const std::vector<std::string>& selectedWeaponArray() {
    return run.selectedWeapons;
}

void setSelectedWeaponArray(std::vector<std::string> rockIds) {
    run.selectedWeapons = std::move(rockIds);
}

// Pick 1 is element 0. The view points into the stored string, so it must not be kept once the
// picks are replaced.
std::string_view getWeaponFromArray(int n) {
    if (n < 1 || n > std::ssize(run.selectedWeapons))
        return {};
    return run.selectedWeapons[n - 1];
}

} // namespace Global
