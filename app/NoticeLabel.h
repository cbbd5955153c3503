// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

// A one-line label that gives up its room before anything beside it does: a text longer than its
// width is drawn cut with an ellipsis, and then, only then, the whole text is its tooltip.
class NoticeLabel : public QLabel {
    Q_OBJECT

public:
    explicit NoticeLabel(QWidget *parent = nullptr);

    QSize minimumSizeHint() const override;
    // Whether the text is drawn whole at the label's width.
    bool showsWhole() const;
    // Brings the tooltip in line with the text and the width: set exactly when the text is cut.
    void updateToolTip();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
};
