#include "app/StatusStrip.h"

#include "app/Fonts.h"
#include "app/LockIndicator.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QTimer>

StatusStrip::StatusStrip(QWidget *parent)
    : QFrame(parent),
      Caps(new LockIndicator(tr("Caps Lock"), tr("The CAPS LOCK is OFF"), this)),
      Insert(new LockIndicator(tr("Insert"), tr("The INSERT MODE  is OFF"), this)),
      Num(new LockIndicator(tr("Num Lock"), tr("The NUM LOCK is OFF"), this)),
      Bar(new QProgressBar(this)),
      CaretPosition(new QLabel(this)),
      TxtChar(new QLineEdit(this)),
      Notice(new QLabel(this)),
      m_noticeTimer(new QTimer(this))
{
    setObjectName(QStringLiteral("StatusStrip"));
    Bar->setRange(0, 100);
    Bar->setValue(0);
    Bar->setTextVisible(false);
    Bar->setAccessibleName(tr("Progress"));
    TxtChar->setReadOnly(true);
    TxtChar->setFocusPolicy(Qt::NoFocus);
    TxtChar->setAlignment(Qt::AlignRight);
    TxtChar->setFixedWidth(80);
    TxtChar->setAccessibleName(tr("Number of characters"));
    CaretPosition->setAccessibleName(tr("Caret line and column"));
    QFont counterFont(fonts::kSmall);
    counterFont.setPointSize(9);
    TxtChar->setFont(counterFont);

    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(10, 4, 10, 4);
    grid->setHorizontalSpacing(8);
    grid->addWidget(new QLabel(tr("CAPS LOCK"), this), 0, 0);
    grid->addWidget(Caps, 0, 1);
    grid->addWidget(new QLabel(tr("INSERT ON"), this), 0, 2);
    grid->addWidget(Insert, 0, 3);
    grid->addWidget(Bar, 0, 4, 1, 2);
    grid->addWidget(new QLabel(tr("NUM LOCK"), this), 1, 0);
    grid->addWidget(Num, 1, 1);
    Notice->setObjectName(QStringLiteral("Notice"));
    // A long notice is cut rather than widening the window.
    Notice->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_noticeTimer->setSingleShot(true);
    m_noticeTimer->setInterval(kNoticeMilliseconds);
    connect(m_noticeTimer, &QTimer::timeout, Notice, &QLabel::clear);
    grid->addWidget(Notice, 1, 2, 1, 2);
    // The caret's place on the left of the counter's caption, which keeps to the right.
    auto *counterRow = new QHBoxLayout;
    counterRow->addWidget(CaretPosition);
    counterRow->addStretch();
    counterRow->addWidget(new QLabel(tr("NUMBER OF CHARACTERS"), this));
    grid->addLayout(counterRow, 1, 4);
    grid->addWidget(TxtChar, 1, 5);
    grid->setColumnStretch(4, 1);
}

void StatusStrip::showNotice(const QString &text)
{
    Notice->setText(text);
    Notice->setToolTip(text);
    m_noticeTimer->start();
}
