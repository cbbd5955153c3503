#include "app/FrmMain.h"
#include "startup/Features.h"
#include "tests/gui/support/FakePlatform.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QLineEdit>
#include <QtTest>

// The main window with every feature in it, as the application shows it.
class TestWholeWindow : public QObject {
    Q_OBJECT

private slots:
    void everythingClickableHasAnAccessibleName()
    {
        FakePlatform fake;
        FrmMain window(fake.platform());
        installFeatures(window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The pads behind the open one are built when first opened.
        for (int pad = 0; pad < qarmel::kPadCount; ++pad)
            window.padBody(static_cast<qarmel::Pad>(pad));

        int clickable = 0;
        QStringList nameless;
        for (QWidget *widget : window.findChildren<QWidget *>()) {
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
