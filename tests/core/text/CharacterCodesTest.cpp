// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/text/CharacterCodes.h"

#include <gtest/gtest.h>

#include <set>

namespace qarmel {
namespace {

// Codes 0 to kCodeCount-1 must map to distinct glyphs, and codeOf must map each glyph back. The
// set's insert reports a second glyph that is already present. Every code must also have a
// non-empty name.
TEST(CharacterCodes, EveryCodeHasItsOwnGlyphAndComesBack)
{
    std::set<char16_t> glyphs;
    for (int code = 0; code < kCodeCount; ++code) {
        const char16_t glyph = glyphOf(static_cast<Code>(code));
        EXPECT_TRUE(glyphs.insert(glyph).second) << "code " << code << " shares its glyph";
        // ASSERT ends this test when there is no code, so the dereference below never runs on an
        // empty result.
        ASSERT_TRUE(codeOf(glyph).has_value()) << "code " << code;
        EXPECT_EQ(*codeOf(glyph), code);
        EXPECT_FALSE(nameOf(static_cast<Code>(code)).empty()) << "code " << code;
    }
}

// Codes 32 to 126 keep their own values as glyphs, so plain ASCII text shows unchanged.
TEST(CharacterCodes, PrintableAsciiIsItself)
{
    for (int code = 32; code <= 126; ++code)
        EXPECT_EQ(glyphOf(static_cast<Code>(code)), static_cast<char16_t>(code));
}

// Samples of the calculator's own characters. Code 22 shows as the store arrow and 173 as the
// minus sign, which the expression tests write as \x16 and \xAD.
TEST(CharacterCodes, CalculatorCharactersLookLikeTheirKeys)
{
    const struct {
        int code;
        char16_t glyph;
    } cases[] = {
        {22, u'→'},  {169, u'©'}, {188, u'∂'}, {189, u'∫'}, {18, u'▸'},  {153, u'ᵀ'},
        {180, u'⁻'}, {128, u'α'}, {140, u'π'}, {142, u'Σ'}, {156, u'≤'}, {157, u'≠'},
        {158, u'≥'}, {168, u'√'}, {173, u'−'}, {190, u'∞'}, {26, u'▶'},  {150, u'ℯ'},
    };
    for (const auto &c : cases)
        EXPECT_EQ(glyphOf(static_cast<Code>(c.code)), c.glyph) << "code " << c.code;
}

// These characters must have no code. This includes U+2029, which the display text uses for a line
// break, so it cannot be read back as a program character.
TEST(CharacterCodes, CharactersOutsideTheSetHaveNoCode)
{
    for (char16_t c : {u'€', u'\t', u'中', u'\u2029'})
        EXPECT_FALSE(codeOf(c).has_value());
}

// Each glyph must be a single UTF-16 unit and not a combining mark, so one code always shows as
// exactly one standalone character.
TEST(CharacterCodes, EveryGlyphIsOneUnitOutsideTheSurrogates)
{
    for (int code = 0; code < kCodeCount; ++code) {
        const char16_t glyph = glyphOf(static_cast<Code>(code));
        EXPECT_FALSE(glyph >= 0xD800 && glyph <= 0xDFFF) << "code " << code;
        EXPECT_FALSE(glyph >= 0x0300 && glyph <= 0x036F) << "code " << code << " is a combining mark";
    }
}

} // namespace
} // namespace qarmel
