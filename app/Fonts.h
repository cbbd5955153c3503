// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>

// The calculator's characters are drawn with DejaVu Sans Mono, which has a glyph for every code's
// look-alike (the few it lacks, such as the exponential e, come from DejaVu Sans through the
// system's font fallback). DejaVu Serif and DejaVu Sans stand in for the classic Windows faces.
namespace fonts {

inline const QString kProgram = QStringLiteral("DejaVu Sans Mono");
inline const QString kWelcome = QStringLiteral("DejaVu Serif");
inline const QString kFields = QStringLiteral("DejaVu Serif");
inline const QString kSmall = QStringLiteral("DejaVu Sans");
inline constexpr qreal kProgramPointSize = 10.5;

} // namespace fonts
