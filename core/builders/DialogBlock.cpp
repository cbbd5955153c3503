// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/builders/DialogBlock.h"

#include "core/common/ChoiceList.h"
#include "core/text/CharacterCodes.h"

namespace qarmel {
namespace {

std::string quoted(const std::string &text)
{
    return '"' + text + '"';
}

std::string dialogLine(const DialogRow &row)
{
    // A row with no kind selected gives an empty line in the block.
    if (!row.kind)
        return "\r\n";
    switch (*row.kind) {
    case RowKind::Request:
        return "Request " + quoted(row.entry) + "," + row.variable + "\r\n";
    case RowKind::Text:
        return "Text " + quoted(row.entry) + "\r\n";
    case RowKind::DropDown:
        return "DropDown \"\",{" + choiceList(row.entry) + "}," + row.variable + "\r\n";
    }
    return {};
}

// Turns the answer text that Request stores into a value.
std::string conversionLine(const std::string &variable)
{
    // For variable a this gives expr(a), the store arrow byte, then a.
    return "expr(" + variable + ")" + static_cast<char>(kStoreArrow) + variable + "\r\n";
}

} // namespace

std::string dialogBlock(const DialogForm &form)
{
    std::string block = "dialog\r\ntitle " + quoted(form.title) + "\r\n";
    // Conversions start with a blank line, so the block, the conversions and the branches come out
    // separated by empty lines.
    std::string conversions = "\r\n";
    std::string branches;
    for (const DialogRow &row : form.rows) {
        block += dialogLine(row);
        // The tick counts whatever the kind, so a ticked Text row also gets a conversion line.
        if (row.ticked)
            conversions += conversionLine(row.variable);
        // Comparing the optional with DropDown is false for a row with no kind.
        if (row.kind == RowKind::DropDown)
            branches += branchChain(row.variable, choiceCount(row.entry));
    }
    return block + "EndDlog\r\n" + "\r\n" + conversions + "\r\n" + branches + "\r\n";
}

} // namespace qarmel
