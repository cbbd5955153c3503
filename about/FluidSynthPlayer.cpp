#include "FluidSynthPlayer.h"

#include <fluidsynth.h>

#include <filesystem>
#include <string>

namespace {

// The small General MIDI SoundFont first: it loads in a few milliseconds.
constexpr const char *kSoundFonts[] = {
    "/usr/share/sounds/sf2/TimGM6mb.sf2",
    "/usr/share/sounds/sf2/default-GM.sf2",
};

constexpr double kGain = 0.6;

void silenceFluidSynth()
{
    for (int level = FLUID_PANIC; level < LAST_LOG_LEVEL; ++level)
        fluid_set_log_function(level, nullptr, nullptr);
}

bool loadSoundFont(fluid_synth_t *synth)
{
    for (const char *soundFont : kSoundFonts) {
        std::error_code ignored;
        if (std::filesystem::is_regular_file(soundFont, ignored) && fluid_synth_sfload(synth, soundFont, 1) != FLUID_FAILED)
            return true;
    }
    return false;
}

} // namespace

// Everything one piece of music needs, torn down in the reverse order: the sound output stops
// calling the synthesizer before the synthesizer goes.
struct FluidSynthPlayer::Session {
    fluid_settings_t *settings = nullptr;
    fluid_synth_t *synth = nullptr;
    fluid_audio_driver_t *output = nullptr;
    fluid_player_t *player = nullptr;

    ~Session()
    {
        if (player)
            fluid_player_stop(player);
        if (output)
            delete_fluid_audio_driver(output);
        if (player)
            delete_fluid_player(player);
        if (synth)
            delete_fluid_synth(synth);
        if (settings)
            delete_fluid_settings(settings);
    }

    // PulseAudio where a sound server runs, else ALSA where the machine has sound cards.
    bool openOutput()
    {
        fluid_settings_setstr(settings, "audio.driver", "pulseaudio");
        output = new_fluid_audio_driver(settings, synth);
        std::error_code ignored;
        if (!output && std::filesystem::exists("/dev/snd", ignored)) {
            fluid_settings_setstr(settings, "audio.driver", "alsa");
            output = new_fluid_audio_driver(settings, synth);
        }
        return output != nullptr;
    }

    void start(const std::string &midiFile)
    {
        settings = new_fluid_settings();
        if (!settings)
            return;
        fluid_settings_setnum(settings, "synth.gain", kGain);
        synth = new_fluid_synth(settings);
        if (!synth || !openOutput() || !loadSoundFont(synth))
            return;
        player = new_fluid_player(synth);
        if (player && fluid_player_add(player, midiFile.c_str()) == FLUID_OK)
            fluid_player_play(player);
    }
};

FluidSynthPlayer::FluidSynthPlayer()
{
    silenceFluidSynth();
}

FluidSynthPlayer::~FluidSynthPlayer()
{
    if (m_starter.joinable())
        m_starter.join();
}

void FluidSynthPlayer::play(const QString &midiFile)
{
    if (m_starter.joinable())
        m_starter.join();
    m_session = std::make_unique<Session>();
    m_starter = std::thread([session = m_session.get(), file = midiFile.toLocal8Bit().toStdString()] { session->start(file); });
}
