#pragma once

#include "widgets/Section.h"

class PixelButton;
class WriteOnText;

// The report at the end of the campaign: a score out of 100 and a verdict on it. The chapter is marked complete and
// saved before the first word is written.
class EndGame : public Section {
public:
    EndGame();

private:
    void _build() override;
    void _main() override;
    void _closeCampaign(double reportY);
    void _writeReport(std::string report, double y);
    void _leave();

    PixelButton* _exitButton = nullptr;
    Handle<WriteOnText> _report;
};
