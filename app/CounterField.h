// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineEdit>
#include <QPixmap>

// A read-only, right-aligned field for a number that changes on every key, drawn as the line edit
// it is. Its styled rounded frame costs more to draw than the number, so the frame is drawn once
// per size and look and kept, and each paint draws the kept frame and the number on it. The
// number must fit the field: a line edit scrolls one that does not, and this field does not.
// The kept frame holds what lies under the field too, so nothing is drawn under it again.
class CounterField : public QLineEdit {
    Q_OBJECT

public:
    explicit CounterField(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QPixmap drawnFrame() const;
    // The room the line edit draws its text in, and where it puts the top left corner of a number
    // that wide.
    QRect textRoom() const;
    QPoint textTopLeft(int textWidth) const;

    // Both kept until the field's size or look changes.
    QPixmap m_frame;
    QRect m_textRoom;
};
