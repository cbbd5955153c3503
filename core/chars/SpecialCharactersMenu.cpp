// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/chars/SpecialCharactersMenu.h"

#include "core/chars/SingleCode.h"
#include "core/text/CharacterCodes.h"

#include <array>

namespace qarmel {
namespace {

constexpr SpecialCharItem item(std::string_view caption, std::string_view shortcut, int lower, int upper)
{
    // Equal lower and upper codes make an item that does not follow Caps Lock.
    return {caption, shortcut, {singleCode(lower), singleCode(upper)}};
}

// Store and Remark insert the same code in both Caps Lock states.
constexpr SpecialCharItem kStore = item("Store", "F3", kStoreArrow, kStoreArrow);
constexpr SpecialCharItem kRemark = item("@: Remark", "F2", kCommentMark, kCommentMark);

// Kept in menu order for Greek(0) to Greek(15). Five items have two different codes, the same
// pairs as the Greek pad's cased keys, so menu and pad follow Caps Lock alike.
constexpr std::array<SpecialCharItem, kGreekMenuItemCount> kGreek{
    item("Alfa", "Ctrl+A", 128, 128),  item("Beta", "Ctrl+B", 129, 129),   item("Delta", "Ctrl+D", 133, 132),
    item("Gamma", "Ctrl+G", 131, 130), item("Epslon", "Ctrl+E", 134, 134), item("Zeta", "Ctrl+Z", 135, 135),
    item("Theta", "Ctrl+Q", 136, 136), item("Lamda", "Ctrl+L", 137, 137),  item("Mu", "Ctrl+M", 181, 181),
    item("Pi", "Ctrl+P", 140, 139),    item("Ro", "Ctrl+R", 141, 141),     item("Segma", "Ctrl+S", 143, 142),
    item("Thaw", "Ctrl+T", 144, 144),  item("Fai", "Ctrl+F", 145, 145),    item("Epsai", "Ctrl+Y", 146, 146),
    item("Omega", "Ctrl+W", 148, 147),
};

} // namespace

// The functions hand out references to namespace-scope constants, which stay valid for the whole
// program.
const SpecialCharItem &storeMenuItem()
{
    return kStore;
}

const SpecialCharItem &remarkMenuItem()
{
    return kRemark;
}

std::span<const SpecialCharItem, kGreekMenuItemCount> greekMenuItems()
{
    return kGreek;
}

} // namespace qarmel
