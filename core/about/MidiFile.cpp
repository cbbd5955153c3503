// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/about/MidiFile.h"

#include "core/common/Failure.h"

#include <algorithm>

namespace qarmel {

namespace {

// The largest value the four-byte variable-length form can hold; it also bounds note starts and
// ends.
constexpr std::uint32_t kLargestQuantity = 0x0FFFFFFF;
constexpr int kLargestDivision = 0x7FFF;
constexpr int kMicrosecondsPerMinute = 60'000'000;
// Tempo is stored as microseconds per quarter note in three bytes, so it may not pass this.
constexpr int kLargestTempo = 0xFFFFFF;

// At one tick, set-up comes first and a released key before a struck one.
enum class EventOrder { Setup, NoteOff, NoteOn };

struct TimedEvent {
    int tick;
    EventOrder order;
    std::string bytes;
};

void requireRange(int value, int lowest, int highest, const char *what)
{
    if (value < lowest || value > highest)
        throw Failure(std::string("MIDI ") + what + " out of range: " + std::to_string(value));
}

// Writes the low `width` bytes of value, most significant first: width 3 for 500000 gives 07 A1
// 20.
std::string bigEndian(std::uint32_t value, int width)
{
    std::string bytes;
    for (int shift = 8 * (width - 1); shift >= 0; shift -= 8)
        bytes.push_back(static_cast<char>((value >> shift) & 0xFF));
    return bytes;
}

std::string channelMessage(int status, int channel, int first, int second)
{
    // The status is ORed with the channel: note-on 0x90 on channel 2 gives 0x92.
    return {static_cast<char>(status | channel), static_cast<char>(first), static_cast<char>(second)};
}

std::string metaEvent(int type, const std::string &data)
{
    return std::string{'\xFF', static_cast<char>(type)}
           + variableLengthQuantity(static_cast<std::uint32_t>(data.size())) + data;
}

void addVoice(const MidiVoice &voice, std::vector<TimedEvent> &events)
{
    requireRange(voice.channel, 0, 15, "channel");
    requireRange(voice.program, 0, 127, "program");
    requireRange(voice.volume, 0, 127, "volume");
    const char channel = static_cast<char>(voice.channel);
    // Program change (0xC0) and controller 7, channel volume (0xB0), go at tick 0 as set-up, ahead
    // of any note.
    events.push_back({0, EventOrder::Setup, {static_cast<char>(0xC0 | channel), static_cast<char>(voice.program)}});
    events.push_back({0, EventOrder::Setup, channelMessage(0xB0, voice.channel, 7, voice.volume)});
    for (const MidiNote &note : voice.notes) {
        requireRange(note.pitch, 0, 127, "pitch");
        requireRange(note.velocity, 1, 127, "velocity");
        requireRange(note.start, 0, static_cast<int>(kLargestQuantity), "note start");
        // The upper bound keeps start plus length within kLargestQuantity, so the note-off tick
        // still fits the variable-length form.
        requireRange(note.length, 1, static_cast<int>(kLargestQuantity) - note.start, "note length");
        events.push_back(
            {note.start, EventOrder::NoteOn, channelMessage(0x90, voice.channel, note.pitch, note.velocity)});
        events.push_back(
            {note.start + note.length, EventOrder::NoteOff, channelMessage(0x80, voice.channel, note.pitch, 64)});
    }
}

std::string trackData(const MidiSong &song)
{
    requireRange(song.ticksPerQuarter, 1, kLargestDivision, "division");
    // The lowest tempo is 60000000 / 0xFFFFFF + 1 = 4 beats a minute, whose 15000000 microseconds
    // still fit three bytes.
    requireRange(song.beatsPerMinute, kMicrosecondsPerMinute / kLargestTempo + 1, kMicrosecondsPerMinute, "tempo");
    std::vector<TimedEvent> events;
    // Meta events 0x03 (track name) and 0x51 (tempo) open the track; 120 beats a minute stores
    // 500000 microseconds.
    events.push_back({0, EventOrder::Setup, metaEvent(0x03, song.name)});
    events.push_back(
        {0, EventOrder::Setup, metaEvent(0x51, bigEndian(kMicrosecondsPerMinute / song.beatsPerMinute, 3))});
    for (const MidiVoice &voice : song.voices)
        addVoice(voice, events);
    // The stable sort keeps events of equal tick and order in the order they were added, voice by
    // voice.
    std::stable_sort(events.begin(), events.end(), [](const TimedEvent &a, const TimedEvent &b) {
        return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
    });

    std::string data;
    int now = 0;
    for (const TimedEvent &event : events) {
        // Each event is prefixed by the ticks since the one before, not by its absolute tick.
        data += variableLengthQuantity(static_cast<std::uint32_t>(event.tick - now)) + event.bytes;
        now = event.tick;
    }
    // The track ends with the end-of-track meta event 0x2F at delta zero.
    return data + variableLengthQuantity(0) + metaEvent(0x2F, {});
}

} // namespace

std::string variableLengthQuantity(std::uint32_t value)
{
    if (value > kLargestQuantity)
        throw Failure("MIDI quantity out of range: " + std::to_string(value));
    // The low seven bits form the last byte; each further group goes in front with the top bit
    // set, so 200 becomes 0x81 0x48 and 0 a single 0x00.
    std::string bytes(1, static_cast<char>(value & 0x7F));
    for (value >>= 7; value != 0; value >>= 7)
        bytes.insert(bytes.begin(), static_cast<char>(0x80 | (value & 0x7F)));
    return bytes;
}

std::string standardMidiFile(const MidiSong &song)
{
    const std::string track = trackData(song);
    // Header chunk of length 6: format 0, one track, ticks per quarter; then the track chunk with
    // its byte length.
    return "MThd" + bigEndian(6, 4) + bigEndian(0, 2) + bigEndian(1, 2)
           + bigEndian(static_cast<std::uint32_t>(song.ticksPerQuarter), 2) + "MTrk"
           + bigEndian(static_cast<std::uint32_t>(track.size()), 4) + track;
}

} // namespace qarmel
