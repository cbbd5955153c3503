// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/language/Blocks.h"

#include <QObject>

class ProgramTextArea;
class PauseTimer;

// With the caret on a block word, marks every word of its block (If with its Else and EndIf); with
// the caret on a bracket, marks it and its partner. Brackets pair within their line; block words
// need the whole program's blocks, which are read again only once typing pauses.
class PartnerMarker : public QObject {
    Q_OBJECT

public:
    static constexpr int kPauseMs = 150;

    PartnerMarker(ProgramTextArea &txt, QObject *parent);

    void setActive(bool active);

private:
    void mark();
    void readBlocks();
    void show(const std::vector<qarmel::WordSpan> &spans);

    ProgramTextArea &m_txt;
    PauseTimer *m_pause;
    qarmel::BlockStructure m_blocks;
    int m_blocksRevision = -1;
    bool m_active = false;
};
