// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/tokens/Detokenizer.h"

#include "core/tokens/ExpressionPrinter.h"
#include "core/tokens/PlausibleReadings.h"
#include "core/tokens/TokenReader.h"

#include <algorithm>
#include <vector>

namespace qarmel {
namespace {

constexpr Code kBodyEnd = 0xDC;
constexpr Code kTextFormFlag = 0x08;
// Below the end mark: flag 1, flag 2 and the in-use counter.
constexpr std::size_t kTrailerSize = 4;
constexpr Code kProgramCode = 0x19;
constexpr Code kFunctionCode = 0x17;
constexpr std::string_view kLineBreak = "\r\n";

// Reads the body through one TokenReader and prints each statement's node tree with one
// ExpressionPrinter into m_out; m_nodes is reused for every expression.
class Detokenizer {
public:
    Detokenizer(std::string_view body, std::size_t fileOffset)
        : m_reader(body, fileOffset), m_printer(body), m_fileOffset(fileOffset)
    {
    }

    std::string text()
    {
        // A body needs the trailer and at least one code more; a shorter one fails as running past
        // the data, at offset 0.
        if (m_reader.body().size() < kTrailerSize + 1)
            m_reader.fail(TokenProblem::PastTheData, 0);
        m_reader.skip(kTrailerSize);
        // A capacity hint only: the text may end up longer or shorter than twice the body.
        m_out.reserve(m_reader.body().size() * 2);
        parameterLine();
        // Neither the Prgm nor the Func command comes first: the body is a bare expression,
        // wrapped in Func and EndFunc only when plausible::kOneExpressionFunctionInBlock is set.
        const bool bare = !m_reader.nextIsCommand(kProgramCode) && !m_reader.nextIsCommand(kFunctionCode);
        const bool wrap = bare && plausible::kOneExpressionFunctionInBlock;
        if (wrap)
            m_out.append("Func").append(kLineBreak);
        statements();
        if (wrap)
            m_out.append(kLineBreak).append("EndFunc");
        // m_out is moved out, so text is called once per Detokenizer, as detokenize does.
        return std::move(m_out);
    }

private:
    void parameterLine()
    {
        std::vector<std::string> parameters;
        // Each parameter is printed into its own string so their order can be turned round before
        // they are joined.
        while (m_reader.peek() != kEndTag) {
            m_reader.readExpression(m_nodes);
            std::string parameter;
            m_printer.print(m_nodes, parameter, m_fileOffset);
            parameters.push_back(std::move(parameter));
        }
        m_reader.take();
        if (!plausible::kFirstParameterReadFirst)
            std::reverse(parameters.begin(), parameters.end());
        m_out += '(';
        for (std::size_t i = 0; i < parameters.size(); ++i)
            m_out.append(i > 0 ? "," : "").append(parameters[i]);
        m_out.append(")").append(kLineBreak);
    }

    void statements()
    {
        bool statementBefore = false;
        bool glued = false;
        for (Code next; (next = m_reader.peek()) != kEndOfProgramTag;) {
            if (next == kNewlineTag || next == kColonTag) {
                m_reader.take();
                // Sign by sign: a general append costs more than the two signs.
                if (next == kNewlineTag) {
                    m_out.push_back(kLineBreak[0]);
                    m_out.push_back(kLineBreak[1]);
                } else {
                    m_out.push_back(':');
                }
                // Most lines have no indent: skip the call that would append none.
                if (const Code indent = m_reader.take(); indent > 0)
                    m_out.append(indent, ' ');
                // Right after a newline or colon the next statement needs no join.
                statementBefore = false;
                continue;
            }
            // Two statements with no newline or colon between them are joined by
            // plausible::kNoSeparatorJoin, unless the first had a block value: expandCommand
            // already ended it with its separator.
            if (statementBefore && !glued)
                m_out.append(plausible::kNoSeparatorJoin);
            m_reader.readStatement(m_nodes);
            m_printer.print(m_nodes, m_out, m_fileOffset);
            // The printer starts from node 0, so the front node is the statement's root.
            glued = m_nodes.front().valueIsBlock;
            statementBefore = true;
        }
    }

    TokenReader m_reader;
    ExpressionPrinter m_printer;
    std::size_t m_fileOffset;
    std::vector<TokenNode> m_nodes;
    std::string m_out;
};

} // namespace

bool isTokenizedBody(std::string_view body)
{
    // The flag byte is the one just before the end mark; a body needs at least those two codes.
    return body.size() >= 2 && static_cast<Code>(body.back()) == kBodyEnd
           && (static_cast<Code>(body[body.size() - 2]) & kTextFormFlag) == 0;
}

std::string detokenize(std::string_view body, std::size_t fileOffset)
{
    return Detokenizer(body, fileOffset).text();
}

} // namespace qarmel
