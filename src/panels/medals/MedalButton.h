#pragma once

#include "widgets/PixelButton.h"

#include <string>

// A group of medals, with the share of them that the player holds. A click sends the bubbling EVENT_MEDALBUTTON_CLICK.
class MedalButton : public PixelButton {
public:
    MedalButton(std::string_view groupID, std::string_view groupName);

    const std::string& groupID() const { return _groupID; }
    // The group's name.
    const std::string& rawButtonStr() const { return _rawButtonStr; }

private:
    void _init() override;

    std::string _groupID;
    std::string _rawButtonStr;
};
