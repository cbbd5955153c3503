// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A Standard MIDI File of format 0 (one track) written from note tables: enough for the short
// tune the splash window plays.
namespace qarmel {

// Times and lengths in ticks; pitch 0..127 (60 is middle C), velocity 1..127.
struct MidiNote {
    int start;
    int length;
    int pitch;
    int velocity;
};

// One instrument on one channel (0..15); program is the General MIDI instrument 0..127.
struct MidiVoice {
    int channel;
    int program;
    int volume;
    std::vector<MidiNote> notes;
};

struct MidiSong {
    std::string name;
    int ticksPerQuarter;
    int beatsPerMinute;
    std::vector<MidiVoice> voices;
};

// The whole file. Notes that end where another starts on the same key are released first, so
// repeated notes sound again. Throws Failure for a value outside its range.
std::string standardMidiFile(const MidiSong &song);

// A number in the file's variable-length form: seven bits a byte, most significant first, the
// top bit set on all bytes but the last. At most 0x0FFFFFFF.
std::string variableLengthQuantity(std::uint32_t value);

} // namespace qarmel
