// SPDX-License-Identifier: GPL-3.0-or-later
#include "pads/CatalogStacks.h"

#include "app/MainMenu.h"
#include "core/pads/CatalogStack.h"
#include "pads/CatalogCard.h"
#include "pads/PadCommandRunner.h"

#include <QAction>

namespace {

// The enum value itself is the slot in m_cards, m_items and menu.catalogs. So panels must number
// from 0 up to one less than the panel count, in menu order.
std::size_t slotOf(qarmel::CatalogPanel panel)
{
    return static_cast<std::size_t>(panel);
}

} // namespace

CatalogStacks::CatalogStacks(QWidget &area, MainMenu &menu, PadCommandRunner &runner, QObject *parent) : QObject(parent)
{
    for (const qarmel::CatalogPanel panel : qarmel::kCatalogPanels) {
        auto *card = new CatalogCard(panel, &area);
        connect(card, &CatalogCard::bandClicked, this, &CatalogStacks::bringToFront);
        connect(card, &CatalogCard::commandClicked, &runner, &PadCommandRunner::run);
        m_cards[slotOf(panel)] = card;

        // The menu's catalog actions are looked up by the same slot as the cards, and they start
        // unchecked.
        QAction *item = menu.catalogs.at(static_cast<qsizetype>(slotOf(panel)));
        item->setChecked(false);
        connect(item, &QAction::triggered, this, [this, panel] { choose(panel); });
        m_items[slotOf(panel)] = item;
    }
    // Both stacks take their startup order, which places and raises every card once.
    arrange(qarmel::startupCatalogStack(qarmel::CatalogStack::Left));
    arrange(qarmel::startupCatalogStack(qarmel::CatalogStack::Right));
}

CatalogCard *CatalogStacks::card(qarmel::CatalogPanel panel) const
{
    return m_cards[slotOf(panel)];
}

// The stack's new front-to-back order comes from the click. arrange then moves and raises every
// card in it; check marks are not touched.
void CatalogStacks::bringToFront(qarmel::CatalogPanel panel)
{
    arrange(qarmel::catalogStackAfterClick(panel));
}

void CatalogStacks::choose(qarmel::CatalogPanel panel)
{
    // Clearing every mark before checking the chosen item leaves exactly one item checked.
    for (QAction *item : m_items)
        item->setChecked(false);
    bringToFront(panel);
    m_items[slotOf(panel)]->setChecked(true);
}

void CatalogStacks::arrange(const qarmel::CatalogCardPlaces &frontToBack)
{
    // Raising from the back card forward leaves each card in front of those behind it.
    for (auto card = frontToBack.rbegin(); card != frontToBack.rend(); ++card) {
        CatalogCard *widget = this->card(card->panel);
        // x is the left edge of the panel's stack; y is the top the new order gives this card.
        widget->move(qarmel::catalogStackLeft(qarmel::stackOf(card->panel)), card->top);
        widget->raise();
    }
}
