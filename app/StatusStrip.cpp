#include "StatusStrip.h"

#include "Fonts.h"
#include "LockIndicator.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>

StatusStrip::StatusStrip(QWidget *parent)
    : QFrame(parent),
      Caps(new LockIndicator(tr("Caps Lock"), tr("The CAPS LOCK is OFF"), this)),
      Insert(new LockIndicator(tr("Insert"), tr("The INSERT MODE  is OFF"), this)),
      Num(new LockIndicator(tr("Num Lock"), tr("The NUM LOCK is OFF"), this)),
      Bar(new QProgressBar(this)),
      CaretPosition(new QLabel(this)),
      TxtChar(new QLineEdit(this))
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
    grid->addWidget(CaretPosition, 1, 2, 1, 2);
    grid->addWidget(new QLabel(tr("NUMBER OF CHARACTERS"), this), 1, 4, Qt::AlignRight);
    grid->addWidget(TxtChar, 1, 5);
    grid->setColumnStretch(4, 1);
}
