// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the KSyntaxHighlighting definition of the language (Kate, KDevelop) from the command
// table, so that editors colour the same built-ins the checker knows.
#include "core/language/CommandTable.h"
#include "core/language/DisplayName.h"
#include "core/text/CharacterCodes.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

// The keyword lists, one per colour, by the kind of built-in they hold.
struct KeywordList {
    // Each row gives the list's name, which the Program context's keyword rule refers to; the
    // attribute, which ties that rule to an itemData of the same name; and the default style that
    // itemData takes.
    const char *name;
    const char *attribute;
    const char *style;
};

// A std::map iterates in CommandKind order, so the lists, keyword rules and itemDatas always come
// out in the same order. A command whose kind has no row here is never written.
const std::map<qarmel::CommandKind, KeywordList> kLists = {
    {qarmel::CommandKind::BlockWord, {"blocks", "Block Word", "dsControlFlow"}},
    {qarmel::CommandKind::Instruction, {"instructions", "Instruction", "dsKeyword"}},
    {qarmel::CommandKind::Function, {"functions", "Function", "dsBuiltIn"}},
    {qarmel::CommandKind::SystemVariable, {"system", "System Variable", "dsVariable"}},
    {qarmel::CommandKind::Constant, {"constants", "Constant", "dsConstant"}},
    {qarmel::CommandKind::OperatorWord, {"operators", "Operator Word", "dsOperator"}},
};

// A keyword list matches whole words: a name with a sign in it (▸Dec, √, x̅) cannot be one.
bool isPlainWord(std::string_view name)
{
    // Only ASCII letters, digits and underscore pass. Any byte of a multi-byte UTF-8 sign falls
    // outside these ranges, whether char is signed or not, so a name such as √ is left out.
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    });
}

std::string commentMark()
{
    // kCommentMark is a calculator character code. Converting it to UTF-8 lets one string serve
    // both the DetectChar rule that starts a comment and the singleLine comment marker.
    return qarmel::utf8Of(std::string(1, static_cast<char>(qarmel::kCommentMark)));
}

// Scans the whole command table once per list. Because isPlainWord admits only letters, digits and
// underscore, names can go into the XML without escaping.
void writeLists(std::ostream &out)
{
    for (const auto &[kind, list] : kLists) {
        out << "    <list name=\"" << list.name << "\">\n";
        for (const qarmel::Command &command : qarmel::commands()) {
            if (command.kind == kind && isPlainWord(command.name))
                out << "      <item>" << command.name << "</item>\n";
        }
        out << "    </list>\n";
    }
}

void writeDefinition(std::ostream &out)
{
    const std::string comment = commentMark();
    // casesensitive="0" makes keyword matching ignore case; the same flag is repeated on the
    // general keywords element.
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE language>\n"
           "<!-- Generated from Qarmel's command table at build time. -->\n"
           "<language name=\"TI-68k BASIC\" section=\"Sources\" version=\"1\" kateversion=\"5.0\" "
           "extensions=\"*.ti\" casesensitive=\"0\" author=\"Qarmel\" license=\"MIT\">\n"
           "  <highlighting>\n";
    writeLists(out);
    // A quote enters the String context and the comment mark enters the Comment context. The
    // regular expression also treats "(C)" as starting a comment when it is preceded on its line
    // only by spaces or colons.
    out << "    <contexts>\n"
           "      <context name=\"Program\" attribute=\"Normal Text\" lineEndContext=\"#stay\">\n"
           "        <DetectChar attribute=\"String\" context=\"String\" char=\"&quot;\"/>\n"
           "        <DetectChar attribute=\"Comment\" context=\"Comment\" char=\""
        << comment
        << "\"/>\n"
           "        <RegExpr attribute=\"Comment\" context=\"Comment\" String=\"^[ :]*\\(C\\)\"/>\n";
    // One keyword rule per list, in the map's order; its attribute must match an itemData name
    // written below.
    for (const auto &[kind, list] : kLists)
        out << "        <keyword attribute=\"" << list.attribute << "\" context=\"#stay\" String=\"" << list.name
            << "\"/>\n";
    // Rules are tried in order, so Float comes before Int and takes "1.5" whole instead of
    // stopping after "1". String and Comment pop at the end of the line, so an unclosed quote does
    // not colour the lines after it.
    out << "        <Float attribute=\"Number\" context=\"#stay\"/>\n"
           "        <Int attribute=\"Number\" context=\"#stay\"/>\n"
           "      </context>\n"
           "      <context name=\"String\" attribute=\"String\" lineEndContext=\"#pop\">\n"
           "        <DetectChar attribute=\"String\" context=\"#pop\" char=\"&quot;\"/>\n"
           "      </context>\n"
           "      <context name=\"Comment\" attribute=\"Comment\" lineEndContext=\"#pop\"/>\n"
           "    </contexts>\n"
           "    <itemDatas>\n"
           "      <itemData name=\"Normal Text\" defStyleNum=\"dsNormal\"/>\n";
    for (const auto &[kind, list] : kLists)
        out << "      <itemData name=\"" << list.attribute << "\" defStyleNum=\"" << list.style << "\"/>\n";
    out << "      <itemData name=\"Number\" defStyleNum=\"dsDecVal\"/>\n"
           "      <itemData name=\"String\" defStyleNum=\"dsString\"/>\n"
           "      <itemData name=\"Comment\" defStyleNum=\"dsComment\"/>\n"
           "    </itemDatas>\n"
           "  </highlighting>\n"
           "  <general>\n"
           "    <comments>\n"
           "      <comment name=\"singleLine\" start=\""
        << comment
        << "\"/>\n"
           "    </comments>\n"
           "    <keywords casesensitive=\"0\"/>\n"
           "  </general>\n"
           "</language>\n";
}

} // namespace

int main(int argc, char **argv)
{
    // Exactly one argument, the output path; anything else is a usage error and returns 2.
    if (argc != 2) {
        std::fputs("usage: qarmel_syntax_writer OUTPUT.xml\n", stderr);
        return 2;
    }
    // Binary mode writes "\n" as is on every platform. If the file cannot be opened, the stream
    // fails, every write does nothing, and out.good() gives exit code 1.
    std::ofstream out(argv[1], std::ios::binary);
    writeDefinition(out);
    return out.good() ? 0 : 1;
}
