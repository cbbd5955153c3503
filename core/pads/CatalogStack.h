// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/pads/CatalogPanel.h"

#include <vector>

// The catalog panels lie in two stacks of overlapping cards whose title bands show above the card
// in front. A card's top edge and its place in the drawing order go together.
namespace qarmel {

inline constexpr int kCatalogAreaWidth = 220;
inline constexpr int kCatalogAreaHeight = 360;
inline constexpr int kCatalogPanelWidth = 101;
inline constexpr int kCatalogPanelHeight = 299;
inline constexpr int kCatalogTitleBandHeight = 24;

enum class CatalogStack { Left, Right };

CatalogStack stackOf(CatalogPanel panel);
int catalogStackLeft(CatalogStack stack);

struct CatalogCardPlace {
    CatalogPanel panel;
    int top;

    bool operator==(const CatalogCardPlace &) const = default;
};

// The cards of one stack, front to back.
using CatalogCardPlaces = std::vector<CatalogCardPlace>;

CatalogCardPlaces startupCatalogStack(CatalogStack stack);
// The clicked panel's stack after the click brings it to the front.
CatalogCardPlaces catalogStackAfterClick(CatalogPanel clicked);

} // namespace qarmel
