// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/builders/RowAdjustment.h"

#include <gtest/gtest.h>

namespace qarmel {
namespace {

// Each row kind maps to its own variable limit, background and check box state, taken from the
// table below, and a missing kind yields no settings at all rather than a default.
TEST(RowAdjustment, EachKindSetsTheVariableFieldAndCheckBox)
{
    const struct {
        RowKind kind;
        int limit;
        FieldBackground background;
        bool checkBoxEnabled;
    } cases[] = {
        {RowKind::Request, 20, FieldBackground::Window, true},
        {RowKind::Text, 30, FieldBackground::MenuBar, false},
        {RowKind::DropDown, 200, FieldBackground::Window, false},
    };
    for (const auto &c : cases) {
        // The settings come back as an optional, so its presence is asserted before the fields are
        // read through it.
        const auto settings = rowFieldSettings(c.kind);
        ASSERT_TRUE(settings.has_value());
        EXPECT_EQ(settings->variableLimit, c.limit);
        EXPECT_EQ(settings->variableBackground, c.background);
        EXPECT_EQ(settings->checkBoxEnabled, c.checkBoxEnabled);
    }
    EXPECT_EQ(rowFieldSettings(std::nullopt), std::nullopt);
}

// Until a kind is chosen, rows use these fixed initial settings, which differ from every kind in
// the table by their limit of 8.
TEST(RowAdjustment, RowsStartWithAnEightCharacterVariableAndAnEnabledBox)
{
    EXPECT_EQ(kInitialRowFieldSettings.variableLimit, 8);
    EXPECT_EQ(kInitialRowFieldSettings.variableBackground, FieldBackground::Window);
    EXPECT_TRUE(kInitialRowFieldSettings.checkBoxEnabled);
}

} // namespace
} // namespace qarmel
