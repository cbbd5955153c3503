#pragma once

#include "MusicPlayer.h"

#include <memory>
#include <thread>

// Plays with the FluidSynth synthesizer and a General MIDI SoundFont. Setting up the synthesizer
// and its sound output runs on a thread of its own, so the caller never waits; the music plays
// to its end or until the player is destroyed.
class FluidSynthPlayer : public MusicPlayer {
public:
    FluidSynthPlayer();
    ~FluidSynthPlayer() override;

    void play(const QString &midiFile) override;

private:
    struct Session;
    std::unique_ptr<Session> m_session;
    std::thread m_starter;
};
