#pragma once

#include "widgets/Section.h"

// The step at which a new campaign picks its chapter. With only one to pick, it passes straight on.
class SelectChapter : public Section {
public:
    SelectChapter();

private:
    void _build() override;
};
