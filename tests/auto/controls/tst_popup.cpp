/*
 * Tests the popup control in two ways. placement runs popupGeometry as a pure function against a
 * fixed 1920 by 1040 screen rectangle. closes shows a real popup on an anchor inside a window,
 * checks where it lands and what it paints, then dismisses it by Escape or by a click outside and
 * counts the closed signal. A skin is activated on a local manager and handed to the popup through
 * a SkinStyle before the popup is shown.
 */
#include "testskin.h"

#include "controls/popup.h"
#include "controls/popupplacement.h"
#include "style/skinstyle.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
using Controls::Popup;

class tst_Popup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void placement_data()
    {
        QTest::addColumn<QRect>("anchor");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("expected");

        const QSize popup(200, 150);
        QTest::newRow("room below: under the control")
            << QRect(100, 100, 80, 21) << popup << QRect(100, 121, 200, 150);
        // Below would end at 921 + 150 = 1071, past the 1040-pixel screen, so the popup sits above
        // with its bottom on the anchor's top: 900 - 150 = 750.
        QTest::newRow("no room below: above it")
            << QRect(100, 900, 80, 21) << popup << QRect(100, 750, 200, 150);
        // 1880 + 200 would run to 2080, so x is pulled back to 1920 - 200 = 1720.
        QTest::newRow("at the right edge: pulled in")
            << QRect(1880, 100, 80, 21) << popup << QRect(1720, 121, 200, 150);
        QTest::newRow("off the left edge: pulled in")
            << QRect(-30, 100, 80, 21) << popup << QRect(0, 121, 200, 150);
        // The anchor's bottom is at 621, leaving 419 pixels below and 600 above for a 700-pixel
        // popup; neither fits, so it goes above at 600 - 700 = -100 and is then clamped to the
        // screen top at 0.
        QTest::newRow("fits neither way: the roomier side, kept on screen")
            << QRect(100, 600, 80, 21) << QSize(200, 700) << QRect(100, 0, 200, 700);
        QTest::newRow("taller than the screen: from its top")
            << QRect(100, 100, 80, 21) << QSize(200, 2000) << QRect(100, 0, 200, 2000);
    }

    void placement()
    {
        QFETCH(QRect, anchor);
        QFETCH(QSize, size);
        QFETCH(QRect, expected);
        QCOMPARE(Controls::popupGeometry(anchor, size, QRect(0, 0, 1920, 1040)), expected);
    }

    void closes_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Escape") << true;
        QTest::newRow("click outside") << false;
    }

    void closes()
    {
        QFETCH(bool, escape);
        Style::SkinManager manager;
        TestSkin::activate(manager);
        QWidget window;
        window.resize(200, 100);
        auto *anchor = new QWidget(&window);
        anchor->setGeometry(20, 20, 80, 21);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        Style::SkinStyle style(&manager);
        Popup popup(&window);
        popup.setStyle(&style);
        popup.setSkinSection(u"CHECKBOX"_s);
        popup.resize(60, 40);
        QSignalSpy closed(&popup, &Popup::closed);
        popup.popup(anchor);
        QVERIFY(QTest::qWaitForWindowExposed(&popup));
        // The popup opens under its anchor: 21 is the anchor's height set above, so the popup's
        // top-left is the anchor's bottom-left in global coordinates.
        QCOMPARE(popup.pos(), anchor->mapToGlobal(QPoint(0, 21)));
        // A transparent section over nothing shows the skin's colour, not the marker magenta.
        QCOMPARE(popup.grab().toImage().pixel(30, 20) & 0xFFFFFF, 0x000000u);
        // Both paths target the popup itself; the click at (-20, -20) lies outside its rectangle,
        // so it counts as a click outside.
        if (escape)
            QTest::keyClick(&popup, Qt::Key_Escape);
        else
            QTest::mouseClick(&popup, Qt::LeftButton, {}, QPoint(-20, -20));
        QVERIFY(!popup.isVisible());
        // Exactly one closed signal is expected, whichever way the popup was dismissed.
        QCOMPARE(closed.count(), 1);
    }
};

QTEST_MAIN(tst_Popup)
#include "tst_popup.moc"
