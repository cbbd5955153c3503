// SPDX-License-Identifier: GPL-3.0-or-later
#include "about/AboutPages.h"

#include "Version.h"

namespace {

// Shared footer of the version and credits pages.
const QString kTeam = QStringLiteral("Made by the Qarmel team");

} // namespace

// The build's version text is read as Latin-1 and follows "Version ".
QString versionCaption()
{
    return QStringLiteral("Version ") + QString::fromLatin1(qarmel::kVersionText);
}

AboutPageText aboutPageText(qarmel::AboutPage page)
{
    switch (page) {
    // The splash lines are drawn as bullets by AboutPicture::paintPageText; the footer asks for
    // the key press that FrmSplash handles.
    case qarmel::AboutPage::Splash:
        return {QStringLiteral("What it does"),
                {QStringLiteral("Shows the calculator's own characters: \u2192 \u03b8 \u222b \u03a3 \u2260"),
                 QStringLiteral("Inserts commands from the catalogs and pads"),
                 QStringLiteral("Builds Toolbar, Custom, Dialog and PopUp blocks"),
                 QStringLiteral("Writes Local and Delvar lines for your variables"),
                 QStringLiteral("Finds and replaces; finds commands with Ctrl+K"),
                 QStringLiteral("Opens and saves .txt, .9xp and .89p programs")},
                QStringLiteral("Press any key to start")};
    // The version page uses the same caption for its heading as for its window title.
    case qarmel::AboutPage::Version:
        return {versionCaption(),
                {QStringLiteral("Saves Graph Link text (.txt), TI-92 Plus (.9xp) and TI-89 (.89p) program "
                                "files, and opens them as well as plain text."),
                 QStringLiteral("Known limit: a program kept in tokenized form, as the calculator stores it "
                                "once it has run, cannot be opened. Keep the text you saved from Qarmel.")},
                kTeam};
    // Credits lines are drawn as wrapping paragraphs, not bullets.
    case qarmel::AboutPage::Credits:
        return {QStringLiteral("Thanks to"),
                {QStringLiteral("Texas Instruments, for the TI-89, the TI-92 Plus and their BASIC."),
                 QStringLiteral("The ticalc.org community, for years of shared programs and notes on the "
                                "file formats."),
                 QStringLiteral("Qt, FluidSynth and the TimGM6mb SoundFont, which the editor and its tune "
                                "are built on."),
                 QStringLiteral("The DejaVu fonts, which draw the calculator's characters.")},
                kTeam};
    }
    // Reached only with a value outside the enumerators; the result is an empty heading, no lines
    // and an empty footer.
    return {};
}
