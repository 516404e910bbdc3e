// libFuzzer's way into the two save loaders; `make fuzz` runs it for ten minutes. Each input is offered as a file's
// text, as the bytes under its Base64, and as the document inside a sound zlib stream.

#include "data/ScreenWords.h"
#include "services/Base64.h"
#include "support/PlayerRig.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

// Whatever has been loaded must bear being asked about, played on and saved again.
void useTheSave() {
    const int chapter = Settings::chapterID();
    Settings::hasJustCompletedChapter(chapter);
    Settings::getSkirmishTime(Global::MODE_HOLDICH);
    Settings::setStats(chapter, Settings::levelID(), 100, 1, 60);
    Settings::incrementLevel(chapter);
    Settings::addGems(1, false);
    Medals::checkCampaignCompletionState(chapter);
    if (!Settings::decodeAndLoadSaveData(Settings::getEncodedSaveGame()))
        std::abort();
}

void useTheMedals() {
    Medals::updateDataSet(Global::UNIVERSAL_MEDALS);
    Log::addEvent(Global::MODE_CAMPAIGN, {Log::KILL, "normal", "standard", 1});
    if (!Medals::decodeAndLoadMedalsData(Medals::getEncodedMedalsData()))
        std::abort();
}

void offer(const std::string& text) {
    if (Settings::decodeAndLoadSaveData(text))
        useTheSave();
    if (Medals::decodeAndLoadMedalsData(text))
        useTheMedals();
}

PlayerRig& rig() {
    static PlayerRig instance;
    return instance;
}

} // namespace

// Puts a small save of each kind, in all three forms, into the corpus folder: the last argument.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    const std::filesystem::path corpus = (*argv)[*argc - 1];
    if (!std::filesystem::is_directory(corpus))
        return 0;
    rig();
    Settings::decodeAndLoadSaveData(TextCodec::compress("<save><stats><chapter id='1'><level id='1' passed='true'/>"
                                                        "</chapter><gamemode id='holdich'/></stats></save>"));
    Settings::unlockMode(Global::MODE_HOLDICH);
    Medals::awardStaticMedal(Global::MODE_CAMPAIGN, "END1");
    useTheMedals();

    int number = 0;
    for (const std::string& text : {Settings::getEncodedSaveGame(), Medals::getEncodedMedalsData()})
        for (const std::string& form : {text, Base64::Decode(text), *TextCodec::uncompress(text)})
            std::ofstream(corpus / ("seed" + std::to_string(++number))) << form;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    rig().traces.clear();
    rig().storage.files.clear();
    Log::init();
    Medals::init();

    const std::string input(data, size);
    offer(input);
    offer(Base64::Encode(input));
    offer(TextCodec::compress(input));
    return 0;
}
