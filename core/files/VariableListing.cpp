// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/files/VariableListing.h"

#include "core/common/Failure.h"
#include "core/tokens/Detokenizer.h"

namespace qarmel {
namespace {

// Drops everything up to and including the first space, so "a list" becomes "list". A kind without
// a space is kept whole.
std::string_view withoutArticle(std::string_view kind)
{
    const std::size_t space = kind.find(' ');
    return space == std::string_view::npos ? kind : kind.substr(space + 1);
}

} // namespace

std::vector<VariableListing> listVariables(std::string_view bytes)
{
    std::vector<VariableListing> listing;
    // The table is read once. Each entry is moved into its row only after its data has been
    // measured.
    for (VariableEntry &entry : readVariableTable(bytes)) {
        VariableListing row;
        row.kind = withoutArticle(variableKindName(entry.type));
        // A variable whose data does not fit is marked damaged and listing goes on; the row keeps
        // size 0 and form None.
        try {
            const VariableData data = variableData(bytes, entry);
            row.size = data.body.size();
            // Only programs and functions get a form, which is what openable() tests.
            if (entry.type == kProgramType || entry.type == kFunctionType)
                row.form = isTokenizedBody(data.body) ? ProgramForm::Tokenized : ProgramForm::Text;
        } catch (const Failure &) {
            row.damaged = true;
        }
        row.entry = std::move(entry);
        listing.push_back(std::move(row));
    }
    return listing;
}

std::string_view formName(ProgramForm form)
{
    switch (form) {
    case ProgramForm::Text:
        return "text";
    case ProgramForm::Tokenized:
        return "tokenized";
    case ProgramForm::None:
        break;
    }
    return "";
}

const VariableListing *findVariable(const std::vector<VariableListing> &listing, std::string_view qualifiedName)
{
    // Splits at the last backslash: main\prog gives folder "main" and name "prog". Both "prog" and
    // "\prog" leave the folder empty, which searches every folder.
    const std::size_t separator = qualifiedName.rfind('\\');
    const std::string_view folder = separator == std::string_view::npos ? "" : qualifiedName.substr(0, separator);
    const std::string_view name =
        separator == std::string_view::npos ? qualifiedName : qualifiedName.substr(separator + 1);
    // The first match in listing order wins. The pointer stays valid only while the listing is
    // unchanged.
    for (const VariableListing &row : listing) {
        if (row.entry.name == name && (folder.empty() || row.entry.folder == folder))
            return &row;
    }
    return nullptr;
}

} // namespace qarmel
