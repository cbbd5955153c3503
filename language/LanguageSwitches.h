// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <array>

class QSettings;

// The parts of the language support the View menu switches on and off. Each starts on and is kept
// between runs in the application's settings.
enum class LanguageSwitch { Highlighting, LineNumbers, Partners, Problems, LiveChecking, AutoIndent, Count };

struct LanguageSwitchInfo {
    LanguageSwitch which;
    const char *settingsKey;
    const char *caption;
};

inline constexpr std::array<LanguageSwitchInfo, static_cast<std::size_t>(LanguageSwitch::Count)> kLanguageSwitches{{
    {LanguageSwitch::Highlighting, "view/highlighting", "Syntax Highlighting"},
    {LanguageSwitch::LineNumbers, "view/lineNumbers", "Line Numbers and Current Line"},
    {LanguageSwitch::Partners, "view/partners", "Matching Block Words and Brackets"},
    {LanguageSwitch::Problems, "view/problems", "Problems Panel"},
    {LanguageSwitch::LiveChecking, "view/liveChecking", "Live Checking"},
    {LanguageSwitch::AutoIndent, "view/autoIndent", "Auto Indent"},
}};

class LanguageSwitches : public QObject {
    Q_OBJECT

public:
    // Reads the switches from the settings, which keep them.
    explicit LanguageSwitches(QSettings &settings, QObject *parent = nullptr);

    bool isOn(LanguageSwitch which) const { return m_on[static_cast<std::size_t>(which)]; }
    // Stores the switch in the settings and tells the parts it concerns.
    void set(LanguageSwitch which, bool on);

signals:
    void changed(LanguageSwitch which, bool on);

private:
    QSettings &m_settings;
    std::array<bool, kLanguageSwitches.size()> m_on{};
};
