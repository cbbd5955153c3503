// SPDX-License-Identifier: GPL-3.0-or-later
#include "about/FluidSynthPlayer.h"

#include <dlfcn.h>

#include <chrono>
#include <filesystem>
#include <string>

namespace {

// The small General MIDI SoundFont first: it loads in a few milliseconds.
constexpr const char *kSoundFonts[] = {
    "/usr/share/sounds/sf2/TimGM6mb.sf2",
    "/usr/share/sounds/sf2/default-GM.sf2",
};

constexpr double kGain = 0.6;
// How often the player thread looks whether the tune has ended; it sleeps in between.
constexpr std::chrono::milliseconds kEndCheck(250);

// FluidSynth's C interface as far as the tune uses it (version 2 and later, library soname 3).
// The library is opened only when a tune starts: it pulls in the whole sound stack.
constexpr const char *kLibrary = "libfluidsynth.so.3";
constexpr int kFailed = -1;
constexpr int kOk = 0;
constexpr int kLogLevels = 5;
constexpr int kPlayerPlaying = 1;

struct FluidSynth {
    using Settings = void;
    using Synth = void;
    using Driver = void;
    using Player = void;
    using LogFunction = void (*)(int, const char *, void *);

    LogFunction (*set_log_function)(int, LogFunction, void *);
    Settings *(*new_settings)();
    void (*delete_settings)(Settings *);
    int (*settings_setstr)(Settings *, const char *, const char *);
    int (*settings_setnum)(Settings *, const char *, double);
    Synth *(*new_synth)(Settings *);
    void (*delete_synth)(Synth *);
    int (*synth_sfload)(Synth *, const char *, int);
    Driver *(*new_audio_driver)(Settings *, Synth *);
    void (*delete_audio_driver)(Driver *);
    Player *(*new_player)(Synth *);
    int (*delete_player)(Player *);
    int (*player_add)(Player *, const char *);
    int (*player_play)(Player *);
    int (*player_stop)(Player *);
    int (*player_get_status)(Player *);

    // Null when the library or one of its functions is missing.
    static const FluidSynth *load()
    {
        static const FluidSynth *loaded = [] { return open(); }();
        return loaded;
    }

private:
    static const FluidSynth *open()
    {
        void *library = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
        if (!library)
            return nullptr;
        static FluidSynth api;
        bool complete = true;
        const auto take = [&](auto &function, const char *name) {
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(library, name));
            complete = complete && function;
        };
        take(api.set_log_function, "fluid_set_log_function");
        take(api.new_settings, "new_fluid_settings");
        take(api.delete_settings, "delete_fluid_settings");
        take(api.settings_setstr, "fluid_settings_setstr");
        take(api.settings_setnum, "fluid_settings_setnum");
        take(api.new_synth, "new_fluid_synth");
        take(api.delete_synth, "delete_fluid_synth");
        take(api.synth_sfload, "fluid_synth_sfload");
        take(api.new_audio_driver, "new_fluid_audio_driver");
        take(api.delete_audio_driver, "delete_fluid_audio_driver");
        take(api.new_player, "new_fluid_player");
        take(api.delete_player, "delete_fluid_player");
        take(api.player_add, "fluid_player_add");
        take(api.player_play, "fluid_player_play");
        take(api.player_stop, "fluid_player_stop");
        take(api.player_get_status, "fluid_player_get_status");
        if (!complete)
            return nullptr;
        for (int level = 0; level < kLogLevels; ++level)
            api.set_log_function(level, nullptr, nullptr);
        return &api;
    }
};

} // namespace

// Everything one piece of music needs, torn down in the reverse order: the sound output stops
// calling the synthesizer before the synthesizer goes.
struct FluidSynthPlayer::Session {
    explicit Session(const FluidSynth &fluid) : fluid(fluid) {}

    const FluidSynth &fluid;
    FluidSynth::Settings *settings = nullptr;
    FluidSynth::Synth *synth = nullptr;
    FluidSynth::Driver *output = nullptr;
    FluidSynth::Player *player = nullptr;

    ~Session()
    {
        if (player)
            fluid.player_stop(player);
        if (output)
            fluid.delete_audio_driver(output);
        if (player)
            fluid.delete_player(player);
        if (synth)
            fluid.delete_synth(synth);
        if (settings)
            fluid.delete_settings(settings);
    }

    // PulseAudio where a sound server runs, else ALSA where the machine has sound cards.
    bool openOutput()
    {
        fluid.settings_setstr(settings, "audio.driver", "pulseaudio");
        output = fluid.new_audio_driver(settings, synth);
        std::error_code ignored;
        if (!output && std::filesystem::exists("/dev/snd", ignored)) {
            fluid.settings_setstr(settings, "audio.driver", "alsa");
            output = fluid.new_audio_driver(settings, synth);
        }
        return output != nullptr;
    }

    bool loadSoundFont()
    {
        for (const char *soundFont : kSoundFonts) {
            std::error_code ignored;
            if (std::filesystem::is_regular_file(soundFont, ignored)
                && fluid.synth_sfload(synth, soundFont, 1) != kFailed)
                return true;
        }
        return false;
    }

    // True when the tune is playing.
    bool start(const std::string &midiFile)
    {
        settings = fluid.new_settings();
        if (!settings)
            return false;
        fluid.settings_setnum(settings, "synth.gain", kGain);
        synth = fluid.new_synth(settings);
        if (!synth || !openOutput() || !loadSoundFont())
            return false;
        player = fluid.new_player(synth);
        return player && fluid.player_add(player, midiFile.c_str()) == kOk && fluid.player_play(player) == kOk;
    }

    bool playing() const { return fluid.player_get_status(player) == kPlayerPlaying; }
};

FluidSynthPlayer::~FluidSynthPlayer()
{
    stop();
}

void FluidSynthPlayer::play(const QString &midiFile)
{
    stop();
    m_stopping = false;
    m_thread = std::thread([this, file = midiFile.toLocal8Bit().toStdString()] { run(file); });
}

void FluidSynthPlayer::stop()
{
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_stopped.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

// On the player's own thread: sets up, waits for the end of the tune or a stop, and releases the
// synthesizer and the sound output, so nothing keeps rendering silence afterwards.
void FluidSynthPlayer::run(const std::string &midiFile)
{
    const FluidSynth *fluid = FluidSynth::load();
    if (!fluid)
        return;
    Session session(*fluid);
    if (!session.start(midiFile))
        return;
    std::unique_lock lock(m_mutex);
    while (!m_stopping && session.playing())
        m_stopped.wait_for(lock, kEndCheck);
}
