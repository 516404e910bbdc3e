#pragma once

// Everything that the whole game shares: its words and numbers, its catalogues and its small helpers.
#include "data/BattleWords.h"
#include "data/EnemyWords.h"
#include "data/EventNames.h"
#include "data/Layout.h"
#include "data/Maths.h"
#include "data/RunState.h"
#include "data/ScreenWords.h"
#include "data/Skies.h"
#include "data/Texts.h"
#include "data/Tuning.h"
