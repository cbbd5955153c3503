// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPlainTextEdit>

#include <string_view>

// A small read-only box under a builder showing, in calculator characters, the block that its
// create button would insert now.
class BlockPreview : public QPlainTextEdit {
    Q_OBJECT

public:
    BlockPreview(const QString &buttonCaption, QWidget *parent = nullptr);

    void showBlock(std::string_view block);
    // The block shown, as program text.
    std::string block() const;
};
