// SPDX-License-Identifier: GPL-3.0-or-later
#include "pads/CommandCaption.h"

#include "app/TextConversion.h"
#include "app/Theme.h"
#include "core/pads/CommandHint.h"

#include <QPainter>

namespace {

constexpr int kPadding = 2;

// A command without a tooltip of its own shows what it inserts, laid out as it will stand. The
// text is plain, so a screen reader reads the words and not markup.
QString tooltipOf(const qarmel::PadCommand &command)
{
    const qarmel::CommandHint hint = qarmel::commandHint(command);
    if (!hint.showsInsertedText)
        return shownText(hint.text);
    return QStringLiteral("Inserts\n") + shownText(hint.text);
}

} // namespace

QString labelName(const QString &array, int index)
{
    return QStringLiteral("%1(%2)").arg(array).arg(index);
}

CommandCaption::CommandCaption(const qarmel::PadCommand &command, QWidget *parent) : QAbstractButton(parent)
{
    setText(shownText(command.caption));
    setAccessibleName(text());
    setToolTip(tooltipOf(command));
    setFont(theme::captionFont());
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover);
}

QSize CommandCaption::sizeHint() const
{
    const QFontMetrics metrics(font());
    return {metrics.horizontalAdvance(text()) + 2 * kPadding, metrics.height() + 2};
}

QSize CommandCaption::minimumSizeHint() const
{
    return sizeHint();
}

void CommandCaption::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (isDown() || underMouse()) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(isDown() ? theme::kPressed : theme::kHover);
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    }
    painter.setPen(theme::kInk);
    // A caption of one calculator sign alone (the transpose mark) is drawn larger to read at a glance.
    if (text().size() == 1) {
        QFont sign = font();
        sign.setPixelSize(font().pixelSize() * 3 / 2);
        painter.setFont(sign);
    }
    painter.drawText(rect().adjusted(kPadding, 0, -kPadding, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
                     text());
}
