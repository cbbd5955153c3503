#pragma once

#include <QString>

// The look shared by the builders' pads: light push-buttons with a frame that shows they can be
// pressed, the create button in the accent colour, and a quiet caption for the preview.
inline const QString kPadStyle = QStringLiteral(
    "QPushButton { background: #f7f9fb; border: 1px solid #9aa8b6; border-radius: 4px; padding: 3px 8px;"
    " color: #1f2d3a; }"
    "QPushButton:hover { background: #e3edf7; border-color: #5b7fa6; }"
    "QPushButton:pressed { background: #cadcef; }"
    "QPushButton:focus { border-color: #3b6ea5; }"
    "QPushButton[create=\"true\"] { background: #3b6ea5; color: white; border-color: #2d5887; font-weight: bold; }"
    "QPushButton[create=\"true\"]:hover { background: #4a7fb8; }"
    "QPushButton[create=\"true\"]:pressed { background: #2d5887; }"
    "#PreviewCaption { color: #5b6670; }");
