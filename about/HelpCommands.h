// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>

#include <memory>

class FrmCredits;
class FrmMain;
class FrmVersion;
class LinkOpener;

// The Help menu's commands. The version and credits windows are shown without blocking the main
// window; while one is open, its command shows the same window again.
class HelpCommands : public QObject {
public:
    HelpCommands(FrmMain &window, std::unique_ptr<LinkOpener> links);
    ~HelpCommands() override;

    void openDocumentation();
    void showVersion();
    void showCredits();
    void openAuthorPage();

private:
    template <typename Window>
    void showOnce(QPointer<Window> &shown);

    FrmMain &m_window;
    std::unique_ptr<LinkOpener> m_links;
    QPointer<FrmVersion> m_version;
    QPointer<FrmCredits> m_credits;
};
