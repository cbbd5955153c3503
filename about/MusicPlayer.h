// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Plays a MIDI file in the background, from its start. It neither waits nor reports: without a
// sound device or instruments the music simply stays silent.
class MusicPlayer {
public:
    virtual ~MusicPlayer() = default;
    virtual void play(const QString &midiFile) = 0;
};
