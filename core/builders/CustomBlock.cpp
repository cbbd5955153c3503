// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/builders/CustomBlock.h"

namespace qarmel {

std::string customBlock(const MenuTree &tree)
{
    std::string block = "Custom\r\n";
    // Only titles and their direct children are written, each line ending in CR LF, with the texts
    // inside quotes unchanged.
    for (const MenuNode &title : tree.titles()) {
        block += "Title \"" + title.text + "\"\r\n";
        for (const MenuNode &item : title.children)
            block += "Item \"" + item.text + "\"\r\n";
    }
    return block + "EndCustm\r\nCustmOn\r\n";
}

} // namespace qarmel
