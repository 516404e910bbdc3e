#pragma once

#include <string>
#include <string_view>
#include <vector>

// What screens leave for one another during a run of the game. None of it is saved.
namespace Global {

// Forgets all of it.
void resetRunState();

// The campaign level being played was picked from the list of those already won.
bool isReplay();
void setIsReplay(bool replay);

// Stagecoach journeys failed in a row.
int travellingFails();
void setTravellingFails(int fails);

// Which of the platform's services came up.
bool fbSupported();
void setFbSupported(bool supported);
bool adsInitialized();
void setAdsInitialized(bool initialized);
bool signedIntoGameServices();
void setSignedIntoGameServices(bool signedIn);

// The rocks picked for the next battle. The first of them goes in slot 2, since slot 1 holds the standard rock.
const std::vector<std::string>& selectedWeaponArray();
void setSelectedWeaponArray(std::vector<std::string> rockIds);
// The player's nth pick, counting from 1; empty when there were fewer.
std::string_view getWeaponFromArray(int n);

} // namespace Global
