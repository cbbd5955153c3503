#include "app/FrmMain.h"
#include "startup/Features.h"
#include "tests/gui/support/WindowFixture.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QLineEdit>
#include <QtTest>

// The main window with every feature in it, as the application shows it.
class TestWholeWindow : public QObject, private WindowFixture {
    Q_OBJECT

private slots:
    void cleanup() { stop(); }

    void everythingClickableHasAnAccessibleName()
    {
        QVERIFY(start(installFeatures));

        int clickable = 0;
        QStringList nameless;
        for (QWidget *widget : window->findChildren<QWidget *>()) {
            // Qt's own parts (the menu bar's overflow button, a line edit's clear button) name themselves.
            const bool ours = !widget->objectName().startsWith(QLatin1String("qt_"))
                              && !qobject_cast<QLineEdit *>(widget->parentWidget());
            const bool isClickable =
                qobject_cast<QAbstractButton *>(widget) || widget->cursor().shape() == Qt::PointingHandCursor;
            if (!ours || !isClickable)
                continue;
            ++clickable;
            QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
            if (!accessible || accessible->text(QAccessible::Name).trimmed().isEmpty())
                nameless << QString("%1 %2").arg(widget->metaObject()->className(), widget->objectName());
        }
        QVERIFY2(nameless.isEmpty(), qPrintable(nameless.join(", ")));
        // The pads, catalogs and character keys are all there.
        QVERIFY(clickable > 300);
    }
};

QTEST_MAIN(TestWholeWindow)
#include "tst_wholewindow.moc"
