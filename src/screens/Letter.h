#pragma once

#include "widgets/Section.h"

class PixelButton;
struct LetterRow;

// A letter on a sheet of old paper, in its writer's own hand and ink: the orders before a level or a skirmish, or the
// note that arrives after a win.
class Letter : public Section {
public:
    Letter(bool post, std::string_view gameMode);

private:
    void _build() override;
    Sprite* _addPaper(const LetterRow& letter);
    void _slideIn(Sprite* paper);
    void _leave();

    bool _post;
    std::string _gameMode;
    PixelButton* _continueButton = nullptr;
};
