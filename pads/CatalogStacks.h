// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/pads/CatalogStack.h"

#include <QObject>

#include <array>

class CatalogCard;
class PadCommandRunner;
class QAction;
struct MainMenu;

// The two stacks of catalog cards in the catalog area, moved by clicks on the cards and by the
// "Menu" menu, whose check mark shows the catalog chosen there last.
class CatalogStacks : public QObject {
    Q_OBJECT

public:
    CatalogStacks(QWidget &area, MainMenu &menu, PadCommandRunner &runner, QObject *parent);

    // A click on the card: it comes to the front of its stack; the check marks stay.
    void bringToFront(qarmel::CatalogPanel panel);
    // The menu command: the card comes to the front and its item alone carries the check mark.
    void choose(qarmel::CatalogPanel panel);

private:
    CatalogCard *card(qarmel::CatalogPanel panel) const;
    void arrange(const qarmel::CatalogCardPlaces &frontToBack);

    std::array<CatalogCard *, qarmel::kCatalogPanels.size()> m_cards{};
    std::array<QAction *, qarmel::kCatalogPanels.size()> m_items{};
};
