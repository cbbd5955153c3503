// SPDX-License-Identifier: GPL-3.0-or-later
#include "about/HelpCommands.h"

#include "about/FrmCredits.h"
#include "about/FrmVersion.h"
#include "about/LinkOpener.h"
#include "about/OpenWebLink.h"
#include "about/ProgramFolder.h"
#include "app/ErrorReporting.h"
#include "app/FrmMain.h"
#include "core/about/DataFiles.h"
#include "core/about/WebAddresses.h"

#include <QFile>

// Parented to the main window, so Qt deletes these commands with it, while the link opener is
// owned here alone.
HelpCommands::HelpCommands(FrmMain &window, std::unique_ptr<LinkOpener> links)
    : QObject(&window), m_window(window), m_links(std::move(links))
{
}

// The windows go first: they refer to the opener.
HelpCommands::~HelpCommands()
{
    // A window already destroyed leaves its QPointer null, and deleting null does nothing.
    delete m_version;
    delete m_credits;
}

void HelpCommands::openDocumentation()
{
    // The documentation page is found from the program's folder, and a failure to open it ends up
    // in a warning box rather than leaving the command.
    guarded(*m_window.platform().messages,
            [&] { OpenWebLink(*m_links, QFile::decodeName(qarmel::documentationPage(programFolder()).c_str())); });
}

void HelpCommands::openAuthorPage()
{
    guarded(*m_window.platform().messages, [&] {
        // The address is read with its explicit size, so the conversion does not depend on a
        // terminating zero.
        OpenWebLink(*m_links, QString::fromUtf8(qarmel::kAuthorWebSite.data(), qarmel::kAuthorWebSite.size()));
    });
}

template <typename Window>
void HelpCommands::showOnce(QPointer<Window> &shown)
{
    guarded(*m_window.platform().messages, [&] {
        // A window is built on first use and again only after the previous one is destroyed;
        // either way load brings it up.
        if (!shown)
            shown = new Window(*m_links, *m_window.platform().messages, &m_window);
        shown->load();
    });
}

void HelpCommands::showVersion()
{
    showOnce(m_version);
}

void HelpCommands::showCredits()
{
    showOnce(m_credits);
}
