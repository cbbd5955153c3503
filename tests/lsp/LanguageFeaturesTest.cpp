// SPDX-License-Identifier: GPL-3.0-or-later
#include "lsp/LanguageFeatures.h"

#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <string>

namespace qarmel::lsp {
namespace {

const std::string kMenuProgram = "(a)\nPrgm\nLocal x\nLbl one\nToolbar\nTitle \"Go\",one\nItem \"Two\",two\nEndTBar\n"
                                 "Lbl two\nGoto \nEndPrgm";

// Keeps the items' labels in the order they come, so a test can check both which labels there are
// and their order.
QStringList labelsOf(const QJsonValue &items)
{
    QStringList labels;
    for (const QJsonValue &item : items.toArray())
        labels.append(item[QStringLiteral("label")].toString());
    return labels;
}

TEST(LanguageFeatures, CompletesLabelsWhereALabelIsAskedFor)
{
    struct Case {
        Position position;
        bool labelsOnly;
    };
    const Case cases[] = {
        {{9, 5}, true}, // after "Goto "
        {{5, 11}, true}, // after Title's comma
        {{5, 13}, true}, // in the label after Title's comma
        {{6, 11}, true}, // after Item's comma
        {{2, 6}, false}, // after Local
        {{5, 6}, false}, // before Title's string
        {{10, 0}, false},
    };
    const TextDocument document(kMenuProgram, PositionEncoding::Utf16);
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.position.line) + ":" + std::to_string(c.position.character));
        const QStringList labels = labelsOf(completionAt(document, c.position));
        if (c.labelsOnly) {
            // Where a label is asked for, only the program's two Lbl names come, in this order;
            // elsewhere the list also holds the local x, the parameter a and built-ins such as
            // setMode.
            EXPECT_EQ(labels, (QStringList{QStringLiteral("one"), QStringLiteral("two")}));
        } else {
            EXPECT_TRUE(labels.contains(QStringLiteral("x")));
            EXPECT_TRUE(labels.contains(QStringLiteral("a")));
            EXPECT_TRUE(labels.contains(QStringLiteral("setMode")));
        }
    }
}

TEST(LanguageFeatures, MenuLabelsGoToTheirLbl)
{
    const TextDocument document(kMenuProgram, PositionEncoding::Utf16);
    const QJsonValue definition = labelDefinition(document, {5, 12}, QStringLiteral("file:///m.ti"));
    EXPECT_EQ(definition[QStringLiteral("range")][QStringLiteral("start")][QStringLiteral("line")].toInt(), 3);
    const QJsonArray uses = labelReferences(document, {8, 5}, QStringLiteral("file:///m.ti"), true).toArray();
    ASSERT_EQ(uses.size(), 2);
    EXPECT_EQ(uses[1][QStringLiteral("range")][QStringLiteral("start")][QStringLiteral("line")].toInt(), 6);
    EXPECT_TRUE(hoverAt(document, {6, 12})[QStringLiteral("contents")][QStringLiteral("value")].toString().contains(
        QStringLiteral("line 9")));
}

} // namespace
} // namespace qarmel::lsp
