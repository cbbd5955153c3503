// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/about/AboutRegions.h"

#include <QWidget>

class LinkOpener;
class MessageBoxes;

// The frame of the version and credits windows: their picture in a small tool window without
// minimise or maximise box, kept above all others. Closing it ends it.
class AboutToolWindow : public QWidget {
    Q_OBJECT

public:
    AboutToolWindow(qarmel::AboutPage page, const QString &caption, LinkOpener &links, MessageBoxes &messages,
                    QWidget *parent);

    // Shows the window at the top-left corner of the screen's free area.
    void load();
};
