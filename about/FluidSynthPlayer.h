// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "about/MusicPlayer.h"

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

// Plays with the FluidSynth synthesizer and a General MIDI SoundFont. The library is loaded when
// the first tune starts, and setting up the synthesizer and its sound output runs on a thread of
// its own, so the caller never waits; the music plays to its end or until the player is destroyed,
// and then the synthesizer and its sound output are released. Without the library, a sound device
// or instruments the music stays silent.
class FluidSynthPlayer : public MusicPlayer {
public:
    FluidSynthPlayer() = default;
    ~FluidSynthPlayer() override;

    void play(const QString &midiFile) override;

private:
    struct Session;
    void stop();
    void run(const std::string &midiFile);

    std::mutex m_mutex;
    std::condition_variable m_stopped;
    bool m_stopping = false;
    std::thread m_thread;
};
