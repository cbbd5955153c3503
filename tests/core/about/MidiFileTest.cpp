// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/about/MidiFile.h"

#include "core/common/Failure.h"

#include <gtest/gtest.h>

using namespace qarmel;

namespace {

// Each int is narrowed to one char, so values 128 to 255 give the raw bytes.
std::string bytes(std::initializer_list<int> values)
{
    std::string result;
    for (int value : values)
        result.push_back(static_cast<char>(value));
    return result;
}

// Title T, 480 ticks per quarter note, tempo 120, and one voice on channel 0 with program 0 and
// volume 100.
MidiSong oneVoice(std::vector<MidiNote> notes)
{
    return MidiSong{"T", 480, 120, {MidiVoice{0, 0, 100, std::move(notes)}}};
}

} // namespace

// Seven bits go in each byte, most significant group first, with the high bit set on every byte
// but the last. For example, 0x80 splits into groups 1 and 0, written 0x81 0x00. 0x0FFFFFFF is the
// largest value that fits four bytes, and one more is refused.
TEST(MidiFile, VariableLengthQuantities)
{
    struct Case {
        std::uint32_t value;
        std::string expected;
    };
    const Case cases[] = {
        {0, bytes({0x00})},
        {0x40, bytes({0x40})},
        {0x7F, bytes({0x7F})},
        {0x80, bytes({0x81, 0x00})},
        {0x2000, bytes({0xC0, 0x00})},
        {0x3FFF, bytes({0xFF, 0x7F})},
        {0x4000, bytes({0x81, 0x80, 0x00})},
        {0x0FFFFFFF, bytes({0xFF, 0xFF, 0xFF, 0x7F})},
    };
    for (const Case &c : cases)
        EXPECT_EQ(variableLengthQuantity(c.value), c.expected) << c.value;
    EXPECT_THROW(variableLengthQuantity(0x10000000), Failure);
}

TEST(MidiFile, OneNoteSongByteForByte)
{
    // Header: length 6, format 0, one track, division 0x01E0 = 480; the track is 0x20 = 32 bytes.
    // Tempo 120 gives 60000000 / 120 = 500000 microseconds per quarter, written 07 A1 20. The
    // note-off comes 480 ticks later, written 0x83 0x60 (3 x 128 + 96), with release velocity 64.
    const std::string expected = std::string("MThd") + bytes({0, 0, 0, 6, 0, 0, 0, 1, 0x01, 0xE0}) + "MTrk"
                                 + bytes({0, 0, 0, 0x20}) + bytes({0x00, 0xFF, 0x03, 0x01, 'T'})
                                 + bytes({0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20}) + bytes({0x00, 0xC0, 0x00})
                                 + bytes({0x00, 0xB0, 0x07, 100}) + bytes({0x00, 0x90, 60, 100})
                                 + bytes({0x83, 0x60, 0x80, 60, 64}) + bytes({0x00, 0xFF, 0x2F, 0x00});
    EXPECT_EQ(standardMidiFile(oneVoice({{0, 480, 60, 100}})), expected);
}

TEST(MidiFile, ARepeatedKeyIsReleasedBeforeItIsStruckAgain)
{
    // Both notes use key 64. The second starts at 0, so it is struck first. At tick 240, after
    // delta 0x81 0x70, it is released before the first note is struck at that same tick.
    const std::string file = standardMidiFile(oneVoice({{240, 240, 64, 90}, {0, 240, 64, 80}}));
    const std::string events =
        bytes({0x00, 0x90, 64, 80, 0x81, 0x70, 0x80, 64, 64, 0x00, 0x90, 64, 90, 0x81, 0x70, 0x80, 64, 64});
    EXPECT_NE(file.find(events), std::string::npos);
}

TEST(MidiFile, VoicesShareOneTimeline)
{
    // Voice 1 on channel 1 starts at tick 0 and voice 0 on channel 0 at tick 96. Their events
    // merge by time, and at tick 192 both notes end, each with a delta of 0.
    MidiSong song{"", 96, 100, {MidiVoice{0, 11, 90, {{96, 96, 72, 100}}}, MidiVoice{1, 32, 80, {{0, 192, 36, 100}}}}};
    const std::string file = standardMidiFile(song);
    const std::string events =
        bytes({0x00, 0x91, 36, 100, 0x60, 0x90, 72, 100, 0x60, 0x80, 72, 64, 0x00, 0x81, 36, 64});
    EXPECT_NE(file.find(events), std::string::npos);
    // Each voice's program change and volume controller go to its own channel.
    EXPECT_NE(file.find(bytes({0x00, 0xC1, 32, 0x00, 0xB1, 7, 80})), std::string::npos);
}

TEST(MidiFile, ValuesOutOfRangeAreRefused)
{
    const MidiNote fine{0, 10, 60, 100};
    struct Case {
        const char *what;
        MidiSong song;
    };
    const Case cases[] = {
        {"pitch", oneVoice({{0, 10, 128, 100}})},
        {"silent velocity", oneVoice({{0, 10, 60, 0}})},
        {"negative start", oneVoice({{-1, 10, 60, 100}})},
        {"empty length", oneVoice({{0, 0, 60, 100}})},
        {"channel", MidiSong{"", 480, 120, {MidiVoice{16, 0, 100, {fine}}}}},
        {"program", MidiSong{"", 480, 120, {MidiVoice{0, 128, 100, {fine}}}}},
        {"division", MidiSong{"", 0x8000, 120, {}}},
        {"tempo", MidiSong{"", 480, 0, {}}},
    };
    // Each case breaks exactly one value and must raise Failure.
    for (const Case &c : cases)
        EXPECT_THROW(standardMidiFile(c.song), Failure) << c.what;
}
