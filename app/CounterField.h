// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineEdit>
#include <QPixmap>

// A read-only, right-aligned field for a number that changes on every key, drawn as the line edit it is. Its
// styled rounded frame costs more to draw than the number in it, so the frame is drawn once per
// size and look and kept, and each paint draws the kept frame and the number on it.
class CounterField : public QLineEdit {
    Q_OBJECT

public:
    explicit CounterField(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QPixmap drawnFrame() const;
    // The room the line edit draws its text in, and where it puts the number's top left corner.
    QRect textRoom() const;
    QPoint textTopLeft(const QRect &room) const;

    QPixmap m_frame;
};
