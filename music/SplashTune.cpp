// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the splash window's tune, an original tune composed for Qarmel, as a Standard MIDI File:
//     qarmel_splash_tune_writer OUTPUT.mid
// Eight bars in C major at 104 beats a minute (about nineteen seconds): a vibraphone melody over
// warm string chords and a walking bass, ending on a held C major chord.

#include "core/about/MidiFile.h"

#include <cstdio>
#include <fstream>
#include <string_view>
#include <vector>

namespace {

constexpr int kTicksPerQuarter = 480;
constexpr int kEighth = kTicksPerQuarter / 2;

// MIDI key of a note name such as "C4" (middle C, 60), "F#3" or "Bb2".
constexpr int key(std::string_view name)
{
    constexpr int steps[] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G
    int pitch = steps[name[0] - 'A'];
    std::size_t next = 1;
    if (name[next] == '#' || name[next] == 'b')
        pitch += name[next++] == '#' ? 1 : -1;
    return pitch + 12 * (name[next] - '0' + 1);
}

// A note of the score: start and length in eighths.
struct ScoreNote {
    int start;
    int length;
    std::string_view name;
};

constexpr ScoreNote kMelody[] = {
    {0, 2, "E5"},   {2, 1, "G5"},  {3, 1, "C6"},  {4, 2, "B5"},  {6, 2, "G5"}, // C
    {8, 3, "A5"},   {11, 1, "G5"}, {12, 2, "E5"}, {14, 2, "C5"}, // Am
    {16, 1, "F5"},  {17, 1, "A5"}, {18, 2, "C6"}, {20, 1, "D6"}, {21, 1, "C6"}, {22, 2, "A5"}, // F
    {24, 4, "G5"},  {28, 1, "D5"}, {29, 1, "E5"}, {30, 1, "F5"}, {31, 1, "G5"}, // G
    {32, 1, "E5"},  {33, 1, "F5"}, {34, 2, "G5"}, {36, 2, "E6"}, {38, 1, "D6"}, {39, 1, "C6"}, // C
    {40, 2, "B5"},  {42, 2, "G5"}, {44, 2, "E5"}, {46, 2, "G5"}, // Em
    {48, 2, "A5"},  {50, 2, "C6"}, {52, 3, "D6"}, {55, 1, "B5"}, // F G
    {56, 12, "C6"}, // C
};

constexpr ScoreNote kChords[] = {
    {0, 8, "C4"},   {0, 8, "E4"},   {0, 8, "G4"}, // C
    {8, 8, "A3"},   {8, 8, "C4"},   {8, 8, "E4"}, // Am
    {16, 8, "A3"},  {16, 8, "C4"},  {16, 8, "F4"}, // F
    {24, 8, "B3"},  {24, 8, "D4"},  {24, 8, "G4"}, // G
    {32, 8, "C4"},  {32, 8, "E4"},  {32, 8, "G4"}, // C
    {40, 8, "B3"},  {40, 8, "E4"},  {40, 8, "G4"}, // Em
    {48, 4, "A3"},  {48, 4, "C4"},  {48, 4, "F4"}, // F
    {52, 4, "B3"},  {52, 4, "D4"},  {52, 4, "G4"}, // G
    {56, 12, "C4"}, {56, 12, "E4"}, {56, 12, "G4"}, // C
};

constexpr ScoreNote kBass[] = {
    {0, 3, "C3"},  {3, 1, "C3"},  {4, 2, "G2"},  {6, 2, "C3"},  {8, 3, "A2"},   {11, 1, "A2"},
    {12, 2, "E3"}, {14, 2, "A2"}, {16, 3, "F2"}, {19, 1, "F2"}, {20, 2, "C3"},  {22, 2, "F2"},
    {24, 3, "G2"}, {27, 1, "G2"}, {28, 2, "D3"}, {30, 2, "B2"}, {32, 3, "C3"},  {35, 1, "C3"},
    {36, 2, "G2"}, {38, 2, "C3"}, {40, 3, "E2"}, {43, 1, "E2"}, {44, 2, "B2"},  {46, 2, "E2"},
    {48, 3, "F2"}, {51, 1, "F2"}, {52, 3, "G2"}, {55, 1, "G2"}, {56, 12, "C2"},
};

template <std::size_t N>
std::vector<qarmel::MidiNote> notesOf(const ScoreNote (&score)[N], int velocity)
{
    std::vector<qarmel::MidiNote> notes;
    for (const ScoreNote &note : score)
        notes.push_back({note.start * kEighth, note.length * kEighth, key(note.name), velocity});
    return notes;
}

qarmel::MidiSong splashTune()
{
    constexpr int vibraphone = 11, warmPad = 89, fingeredBass = 33;
    return {"Qarmel splash tune",
            kTicksPerQuarter,
            104,
            {{0, vibraphone, 110, notesOf(kMelody, 96)},
             {1, warmPad, 70, notesOf(kChords, 60)},
             {2, fingeredBass, 100, notesOf(kBass, 88)}}};
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fputs("usage: qarmel_splash_tune_writer OUTPUT.mid\n", stderr);
        return 2;
    }
    const std::string file = qarmel::standardMidiFile(splashTune());
    std::ofstream out(argv[1], std::ios::binary);
    out.write(file.data(), static_cast<std::streamsize>(file.size()));
    if (!out) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
