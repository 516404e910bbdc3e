/*
 * Shows nothing: _build() writes a trace line and exits at once.
 */
#include "screens/SelectChapter.h"

#include "data/ScreenWords.h"
#include "engine/core/Trace.h"

SelectChapter::SelectChapter() : Section(Global::SECTION_SELECTCHAPTER) {}

void SelectChapter::_build() {
    trace("Chapter select not available");
    _exit();
}
