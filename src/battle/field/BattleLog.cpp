#include "battle/field/BattleLog.h"

#include "battle/elements/Rock.h"
#include "data/BattleWords.h"

void BattleLog::byRock(std::string_view deed, std::string_view target, const Rock& rock) const {
    add({deed, target, rock.rockType(), rock.rockID()});
}

void BattleLog::byArrow(std::string_view deed, std::string_view target) const {
    // Arrows have no numbers of their own, since they make no combos.
    add({deed, target, Global::ARROW, 0});
}

void BattleLog::combo(std::string_view target, const Rock& rock) const {
    Log::addComboEvent(_gameMode, target, rock.rockType(), rock.rockID());
}
