#pragma once

#include "data/BattleWords.h"
#include "data/Scripts.h"
#include "data/Tuning.h"

struct LetterRow {
    std::string to;     // The greeting.
    std::string from;   // The signature.
    std::string fromID; // Whose handwriting it is in.
    std::string note;
    std::string music{Global::NULL_TEXT};
};

// A slot whose rocks the level chooses. It draws its next rock from the list.
struct FixedSlotRow {
    int id = 0;
    std::vector<std::string> weapons;
};

// Everything that makes one battle what it is, be it a campaign level or a skirmish mode: the place, the defences, the
// attack and the story around it.
struct BattleSetup {
    std::string background; // Empty leaves the sky to the level's number.
    std::string castleType;
    std::string music;
    int flags = 0; // As the document has it; see flagCount.
    bool coinsAvailable = true;
    bool gemsAvailable = true;

    int crossbows = 0;
    int archers = 0;
    bool arrowsDisabled = false;
    bool rocksDisabled = false;
    int weaponSlots = 0;
    std::vector<FixedSlotRow> fixedSlots; // None when the player fills the slots.
    std::vector<std::string> availableWeapons;
    std::vector<std::string> availableSpecial;

    std::vector<std::string> bonuses;
    std::vector<LevelAction> actions;

    std::string preCutscene{Global::NULL_TEXT};
    std::string postCutscene{Global::NULL_TEXT};
    LetterRow intro;
    LetterRow postNote;           // Read on reaching this level, that is after winning the one before.
    std::string unlockedSkirmish; // The mode that a win opens.

    int flagCount() const { return flags > 0 ? flags : Global::NOOFFLAGS; }
    bool hasBonus(std::string_view bonus) const;
    bool isWeaponSlotPredefined() const { return !fixedSlots.empty(); }
    bool offersWeaponSelection() const { return !isWeaponSlotPredefined() && !rocksDisabled; }

    // The rocks of a slot, counting from 1: the level's own, or else the standard rock and then the player's picks.
    // A slot that has neither holds the standard rock, so the list is never empty.
    std::vector<std::string> slotWeapons(int slot) const;

    // Reads what levels and modes have in common. The letters' set lines must be loaded first.
    static BattleSetup read(const XmlRow& row);
};
