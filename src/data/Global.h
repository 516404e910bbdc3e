#pragma once

// Everything that the whole game shares: its words and numbers, its catalogues and its small helpers.
// Tests take it whole; the game's own files include only the topics that they need.
#include "data/BattleWords.h"
#include "data/Device.h"
#include "data/Documents.h"
#include "data/EnemyQueries.h"
#include "data/EnemyWords.h"
#include "data/Events.h"
#include "data/Identifiers.h"
#include "data/InitQueries.h"
#include "data/Layout.h"
#include "data/LevelQueries.h"
#include "data/Maths.h"
#include "data/MedalData.h"
#include "data/ModeQueries.h"
#include "data/RunState.h"
#include "data/ScreenWords.h"
#include "data/Skies.h"
#include "data/Texts.h"
#include "data/Tuning.h"
#include "data/WeaponQueries.h"
