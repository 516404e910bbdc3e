/*
 * Checks Base64 alone first, then the compressed text built on it. The codec must restore any
 * bytes exactly and give no result at all for a damaged or oversized stream.
 */
#include "services/TextCodec.h"

#include "services/Base64.h"

#include <gtest/gtest.h>

using namespace std::string_literals;

TEST(Base64, MatchesTheStandardAtEveryPadding) {
    // The last case keeps its zero byte through the s suffix, and its bytes bring out both + and
    // /.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},        {"f", "Zg=="},        {"fo", "Zm8="},
        {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"\xFB\xFF\xBF\0"s, "+/+/AA=="}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(Base64::Encode(bytes), text);
        EXPECT_EQ(Base64::Decode(text), bytes);
    }
}

TEST(Base64, DecodesLeniently) {
    // Characters outside the alphabet are skipped, here leaving Zm9v.
    EXPECT_EQ(Base64::Decode(" Zm\r\n9-v_\xE9"), "foo");
    // Padding ends a group, not the text: f, then fo.
    EXPECT_EQ(Base64::Decode("Zg==Zm8="), "ffo");
    // An unpadded last group is dropped, so the b is lost.
    EXPECT_EQ(Base64::Decode("Zm9vYg"), "foo");
}

TEST(TextCodec, GivesBackWhatItWasGiven) {
    for (const std::string& text : {""s, "Ædmund ♥"s, "a\0b"s, std::string(100'000, 'x')})
        EXPECT_EQ(TextCodec::uncompress(TextCodec::compress(text)), text);
}

TEST(TextCodec, ReadsATextThatAnotherProgramEncoded) {
    EXPECT_EQ(TextCodec::uncompress("eNqzKU4sS7U73JaSW5qXYqMP5gEAVTkH4w=="), "<save>Ædmund</save>");
}

TEST(TextCodec, RefusesAnythingButAWholeStream) {
    const std::string sound = TextCodec::compress("<save>six flags and a heap of rocks</save>");
    for (std::size_t length = 0; length < sound.size(); ++length)
        EXPECT_FALSE(TextCodec::uncompress(sound.substr(0, length))) << length;

    // The stream ends with its checksum, so one flipped bit there leaves the data intact but must
    // still be refused.
    std::string wrongChecksum = Base64::Decode(sound);
    wrongChecksum.back() ^= 1;
    EXPECT_FALSE(TextCodec::uncompress(Base64::Encode(wrongChecksum)));
}

TEST(TextCodec, StopsInflatingAtTheLimit) {
    // Spaces shrink to very little, so it is the inflated size that meets the limit.
    const std::string largest(TextCodec::MAX_TEXT_BYTES, ' ');
    EXPECT_TRUE(TextCodec::uncompress(TextCodec::compress(largest)));
    EXPECT_FALSE(TextCodec::uncompress(TextCodec::compress(largest + ' ')));
}
