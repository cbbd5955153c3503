// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/builders/ToolbarBlock.h"

namespace qarmel {
namespace {

std::string quoted(const std::string &text)
{
    return '"' + text + '"';
}

} // namespace

ToolbarBlock toolbarBlock(const MenuTree &tree, int toolbarNumber)
{
    // The number is raised before any text is built, so the end label and every jump use the
    // number after the press: passing 2 gives EndBar3 in both the block and the labels.
    ToolbarBlock result{"Toolbar\r\n", {}, toolbarNumber + 1};
    const std::string endJump = "Goto EndBar" + std::to_string(result.toolbarNumber) + "\r\n";
    const auto &titles = tree.titles();
    for (std::size_t i = 0; i < titles.size(); ++i) {
        const MenuNode &title = titles[i];
        // Labels count from 1: the third title is T3 and its second item is T3I2.
        const std::string titleLabel = "T" + std::to_string(i + 1);
        // A title without items carries its own label on its Title line, and its label gets no
        // jump to the end label.
        if (title.children.empty()) {
            result.block += "Title " + quoted(title.text) + ", " + titleLabel + "\r\n";
            result.labels += "lbl " + titleLabel + "\r\n";
            continue;
        }
        result.block += "Title " + quoted(title.text) + "\r\n";
        for (std::size_t j = 0; j < title.children.size(); ++j) {
            const std::string itemLabel = titleLabel + "I" + std::to_string(j + 1);
            result.block += "Item " + quoted(title.children[j].text) + ", " + itemLabel + "\r\n";
            // Each item's label is followed by the jump to the end label, so each item's section
            // ends by leaving the toolbar's labels.
            result.labels += "lbl " + itemLabel + "\r\n" + endJump;
        }
    }
    result.block += "EndTBar\r\n";
    // The end label closes the skeleton; it shares the number used in every jump.
    result.labels += "lbl EndBar" + std::to_string(result.toolbarNumber) + "\r\n";
    return result;
}

} // namespace qarmel
