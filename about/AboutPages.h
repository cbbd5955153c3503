// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/about/AboutRegions.h"

#include <QString>
#include <QStringList>

// What the picture of each about window says below the shared title.
struct AboutPageText {
    QString heading;
    QStringList lines;
    QString footer;
};

AboutPageText aboutPageText(qarmel::AboutPage page);

// The caption of the version window, with the version of this build.
QString versionCaption();
