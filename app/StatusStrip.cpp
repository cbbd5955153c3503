// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/StatusStrip.h"

#include "app/CounterField.h"
#include "app/Fonts.h"
#include "app/LockIndicator.h"
#include "app/NoticeLabel.h"
#include "app/Theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QStyleOption>
#include <QTimer>
#include <QToolButton>

namespace {

constexpr int kBarWidth = 90;
QString caretPlaceName()
{
    return QObject::tr("Caret line and column");
}

// A lock-key light after its caption.
QHBoxLayout *captionedLight(const QString &caption, LockIndicator *light, QWidget *parent)
{
    auto *pair = new QHBoxLayout;
    pair->setSpacing(4);
    pair->addWidget(new QLabel(caption, parent));
    pair->addWidget(light);
    return pair;
}

// The caret's place, which changes on every key. It fills its room with the strip's colour, so that
// nothing behind it is painted again, and draws its text as a label does, without the frame a
// label draws first and this one never shows.
class PlaceLabel : public QLabel {
public:
    PlaceLabel()
    {
        QPalette filled = palette();
        filled.setColor(QPalette::Window, theme::kStrip);
        setPalette(filled);
        setAutoFillBackground(true);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        QStyleOption option;
        option.initFrom(this);
        style()->drawItemText(&painter, contentsRect(),
                              QStyle::visualAlignment(layoutDirection(), alignment()) | Qt::TextForceLeftToRight,
                              option.palette, isEnabled(), text(), foregroundRole());
    }
};

// Holds a label whose text changes on every key, in the room the longest text it shows takes. A
// label asks its parent's layout to lay out again on each new text, and that layout the strip's,
// up to the window's; this box has no layout to ask.
class SteadyBox : public QWidget {
public:
    SteadyBox(QLabel *label, const QString &longestText) : m_label(label)
    {
        m_sizeHint = QSize(label->fontMetrics().horizontalAdvance(longestText), label->sizeHint().height());
        label->setParent(this);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    }
    QSize sizeHint() const override { return m_sizeHint; }

protected:
    // A label of a fixed size asks for no layout at all when its text changes.
    void resizeEvent(QResizeEvent *) override { m_label->setFixedSize(size()); }

private:
    QLabel *m_label;
    QSize m_sizeHint;
};

} // namespace

StatusStrip::StatusStrip(QWidget *parent)
    : QFrame(parent),
      Caps(new LockIndicator(tr("Caps Lock"), tr("The CAPS LOCK is OFF"), this)),
      Insert(new LockIndicator(tr("Insert"), tr("The INSERT MODE  is OFF"), this)),
      Num(new LockIndicator(tr("Num Lock"), tr("The NUM LOCK is OFF"), this)),
      Bar(new QProgressBar(this)),
      CaretPosition(new PlaceLabel),
      TxtChar(new CounterField),
      Notice(new NoticeLabel(this)),
      Problems(new QToolButton(this)),
      m_counters(new QWidget(this)),
      m_noticeTimer(new QTimer(this))
{
    setObjectName(QStringLiteral("StatusStrip"));
    Bar->setRange(0, 100);
    Bar->setValue(0);
    Bar->setTextVisible(false);
    Bar->setAccessibleName(tr("Progress"));
    Bar->setFixedWidth(kBarWidth);
    TxtChar->setFixedWidth(80);
    TxtChar->setAccessibleName(tr("Number of characters"));
    CaretPosition->setAccessibleName(caretPlaceName());
    // Room for the places of a 10 MB program from the start, and no more asked for as the caret
    // moves on: a label that grew with its numbers would widen the window and lay the whole
    // program out again on a key.
    const QString widestPlace = tr("LINE %1  COLUMN %2").arg(QStringLiteral("0000000"), QStringLiteral("000000"));
    QFont counterFont(fonts::kSmall);
    counterFont.setPointSize(9);
    TxtChar->setFont(counterFont);
    Notice->setObjectName(QStringLiteral("Notice"));
    Problems->setObjectName(QStringLiteral("ProblemCount"));
    Problems->setAutoRaise(true);
    Problems->setAccessibleName(tr("Problems"));
    Problems->setToolTip(tr("Show or hide the Problems panel"));
    Problems->setFocusPolicy(Qt::NoFocus);
    Problems->hide();
    m_noticeTimer->setSingleShot(true);
    m_noticeTimer->setInterval(kNoticeMilliseconds);
    connect(m_noticeTimer, &QTimer::timeout, this, &StatusStrip::clearNotice);

    // The numbers change on every key: filled with the strip's colour, the box they sit in is
    // repainted alone, not the strip's rounded frame behind it.
    QPalette countersPalette = m_counters->palette();
    countersPalette.setColor(QPalette::Window, theme::kStrip);
    m_counters->setPalette(countersPalette);
    m_counters->setAutoFillBackground(true);
    auto *counters = new QHBoxLayout(m_counters);
    counters->setContentsMargins(0, 0, 0, 0);
    counters->setSpacing(8);
    counters->addWidget(new SteadyBox(CaretPosition, widestPlace));
    counters->addSpacing(8);
    m_counterCaption = new QLabel(tr("CHARACTERS"));
    m_counterCaption->setObjectName(QStringLiteral("CounterCaption"));
    counters->addWidget(m_counterCaption);
    counters->addWidget(TxtChar);

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(10, 3, 10, 3);
    row->setSpacing(12);
    row->addLayout(captionedLight(tr("CAPS"), Caps, this));
    row->addLayout(captionedLight(tr("INSERT"), Insert, this));
    row->addLayout(captionedLight(tr("NUM"), Num, this));
    row->addWidget(Problems);
    row->addWidget(Notice, 1);
    row->addWidget(m_counters);
    row->addWidget(Bar);
}

void StatusStrip::showNotice(const QString &text)
{
    Notice->setText(text);
    m_noticeTimer->start();
    fitNotice();
}

void StatusStrip::clearNotice()
{
    Notice->clear();
    fitNotice();
}

void StatusStrip::showCaretPlace(const QString &place)
{
    CaretPosition->setText(place);
    CaretPosition->setAccessibleName(place.isEmpty() ? caretPlaceName()
                                                     : caretPlaceName() + QStringLiteral(": ") + place);
}

void StatusStrip::showProblemCount(int count)
{
    Problems->setVisible(count >= 0);
    const QString text = count == 0 ? tr("No problems") : count == 1 ? tr("1 problem") : tr("%1 problems").arg(count);
    Problems->setText(text);
    Problems->setAccessibleName(text);
}

void StatusStrip::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    fitNotice();
}

// The caret's place and the counter step aside while a notice needs their room, except in a
// narrow window, where the notice is cut instead.
void StatusStrip::fitNotice()
{
    const bool narrow = window()->width() < kNarrowWindowWidth;
    // The counter's own name says what it counts where its caption has no room.
    m_counterCaption->setVisible(!narrow);
    const int spacing = layout()->spacing();
    const int noticeWidth = Notice->fontMetrics().horizontalAdvance(Notice->text());
    // The room everything but the notice takes with the caret's place and the counter shown.
    const int othersWidth =
        layout()->minimumSize().width() + (m_counters->isVisible() ? 0 : m_counters->sizeHint().width() + spacing);
    const bool fits = othersWidth + spacing + noticeWidth <= width();
    m_counters->setVisible(Notice->text().isEmpty() || narrow || fits);
    layout()->activate();
    Notice->updateToolTip();
}
