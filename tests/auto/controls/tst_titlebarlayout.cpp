/*
 * Checks the title bar layout's arithmetic against a 200 × 30 bar at (1, 1) holding a 43 × 18
 * close button and a 26 × 18 minimize button. The layout places buttons, hit-tests them and gives
 * the caption and drag areas. Buttons go right to left in list order, so close sits at the right
 * edge and minimize to its left. A button missing from the list, such as Maximize, gets an empty
 * rect. In the settings struct, the first field (2 in most tests) moves the caption's left edge,
 * and the rest follow the right, top, space and align columns.
 */
#include "controls/titlebarlayout.h"

#include <QTest>

using Controls::TitleBarLayout;

class tst_TitleBarLayout : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void buttonRects_data();
    void buttonRects();
    void overlapGoesToTheLeftButton();
    void captionAndDragArea();
    void buttonWithoutRoomIsLeftOut();
};

namespace {
const QRect bar(1, 1, 200, 30);
const QList<std::pair<TitleBarLayout::Button, QSize>> closeAndMin
    = { { TitleBarLayout::Close, { 43, 18 } }, { TitleBarLayout::Minimize, { 26, 18 } } };
} // namespace

void tst_TitleBarLayout::buttonRects_data()
{
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("space");
    QTest::addColumn<int>("align");
    QTest::addColumn<QRect>("close");
    QTest::addColumn<QRect>("minimize");

    // Close's right edge is the bar's right, 1 + 200 - 1 = 200, so close starts at 158. Minimize
    // then ends at 158 - 1 - (-1) = 158 and starts at 133, sharing column 158 with close. Centre
    // ignores top and gives y = 1 + (30 - 18) / 2 = 7. Bottom uses top as a gap below, so the
    // button ends at row 29.
    QTest::newRow("flush top, overlapping by one")
        << 0 << 0 << -1 << int(TitleBarLayout::Top) << QRect(158, 1, 43, 18)
        << QRect(133, 1, 26, 18);
    QTest::newRow("inset, spaced") << 5 << 2 << 3 << int(TitleBarLayout::Top)
                                   << QRect(153, 3, 43, 18) << QRect(124, 3, 26, 18);
    QTest::newRow("centred ignores top") << 0 << 7 << 0 << int(TitleBarLayout::Centre)
                                         << QRect(158, 7, 43, 18) << QRect(132, 7, 26, 18);
    QTest::newRow("bottom") << 0 << 1 << 0 << int(TitleBarLayout::Bottom) << QRect(158, 12, 43, 18)
                            << QRect(132, 12, 26, 18);
    // A hostile skin's placement keeps both buttons in the bar, where they can be clicked.
    QTest::newRow("inset past the bar") << 5000 << 0 << 0 << int(TitleBarLayout::Top)
                                        << QRect(108, 1, 43, 18) << QRect(82, 1, 26, 18);
    QTest::newRow("top below the bar") << 0 << 5000 << 0 << int(TitleBarLayout::Top)
                                       << QRect(158, 13, 43, 18) << QRect(132, 13, 26, 18);
    QTest::newRow("bottom above the bar") << 0 << 5000 << 0 << int(TitleBarLayout::Bottom)
                                          << QRect(158, 1, 43, 18) << QRect(132, 1, 26, 18);
    // Extreme spacing still keeps both buttons visible. At -5000, minimize spans 136 to 161 and
    // overlaps close by only four columns. At 5000, a 25-column gap is left, from 133 to 157.
    QTest::newRow("buttons on top of each other") << 0 << 0 << -5000 << int(TitleBarLayout::Top)
                                                  << QRect(158, 1, 43, 18) << QRect(136, 1, 26, 18);
    QTest::newRow("spaced out of the bar") << 0 << 0 << 5000 << int(TitleBarLayout::Top)
                                           << QRect(158, 1, 43, 18) << QRect(107, 1, 26, 18);
}

void tst_TitleBarLayout::buttonRects()
{
    QFETCH(int, right);
    QFETCH(int, top);
    QFETCH(int, space);
    QFETCH(int, align);
    QFETCH(QRect, close);
    QFETCH(QRect, minimize);
    const TitleBarLayout layout(
        bar, closeAndMin, { 2, right, top, space, TitleBarLayout::VerticalAlign(align) });
    QCOMPARE(layout.buttonRect(TitleBarLayout::Close), close);
    QCOMPARE(layout.buttonRect(TitleBarLayout::Minimize), minimize);
    QVERIFY(layout.buttonRect(TitleBarLayout::Maximize).isEmpty());
}

void tst_TitleBarLayout::overlapGoesToTheLeftButton()
{
    const TitleBarLayout layout(bar, closeAndMin, { 2, 0, 0, -1, TitleBarLayout::Top });
    // In the one shared column, 158, the hit goes to minimize. Row 18 is close's last (1 + 18 -
    // 1), so y 19 hits nothing.
    QCOMPARE(layout.buttonAt({ 158, 5 }), TitleBarLayout::Minimize);
    QCOMPARE(layout.buttonAt({ 159, 5 }), TitleBarLayout::Close);
    QCOMPARE(layout.buttonAt({ 200, 18 }), TitleBarLayout::Close);
    QCOMPARE(layout.buttonAt({ 200, 19 }), TitleBarLayout::NoButton);
}

void tst_TitleBarLayout::captionAndDragArea()
{
    const TitleBarLayout layout(bar, closeAndMin, { 2, 0, 0, -1, TitleBarLayout::Top });
    // The caption runs from 1 + 2 = 3 to column 132, just left of minimize at 133, over the full
    // bar height.
    QCOMPARE(layout.captionRect(), QRect(3, 1, 130, 30));
    QVERIFY(layout.isDragArea({ 100, 20 }));
    // The drag area is the bar minus the buttons themselves, so a point below close at y 25 still
    // drags.
    QVERIFY(layout.isDragArea({ 170, 25 }));
    QVERIFY(!layout.isDragArea({ 170, 10 }));
    QVERIFY(!layout.isDragArea({ 100, 31 }));
    QVERIFY(!layout.isDragArea({ 0, 10 }));
    const TitleBarLayout farInset(bar, closeAndMin, { 5000, 0, 0, -1, TitleBarLayout::Top });
    // A left value of 5000 is clamped too, moving the caption's left edge only to 51.
    QCOMPARE(farInset.captionRect(), QRect(51, 1, 82, 30));
}

void tst_TitleBarLayout::buttonWithoutRoomIsLeftOut()
{
    // With default settings in a 60-wide bar, close fits from 17 to 59. The 17 columns left of it
    // cannot hold the 26-wide minimize, so minimize is dropped entirely.
    const TitleBarLayout layout(QRect(0, 0, 60, 20), closeAndMin, {});
    QCOMPARE(layout.buttonRect(TitleBarLayout::Close), QRect(17, 1, 43, 18));
    QVERIFY(layout.buttonRect(TitleBarLayout::Minimize).isEmpty());
}

QTEST_MAIN(tst_TitleBarLayout)
#include "tst_titlebarlayout.moc"
