/*
 * Checks ScrollBarLayout, which splits a scroll bar's rect into the two arrows, the slider and the
 * page areas from its orientation, range, page step and value. partRect gives each part's rect and
 * partAt the part under a point; sliderOffset and valueAtSliderOffset convert between slider
 * position and value. The minimum is 0 in every case here.
 */
#include "style/scrollbarlayout.h"

#include <QTest>

using Style::ScrollBarLayout;

class tst_ScrollBarLayout : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void parts_data();
    void parts();
    void sliderPositionsAndValuesAgree();
};

void tst_ScrollBarLayout::parts_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QRect>("bar");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("value");
    QTest::addColumn<QRect>("decrease");
    QTest::addColumn<QRect>("increase");
    QTest::addColumn<QRect>("slider");

    // The 200 px bar less two 15 px arrows leaves a 170 px track from y 15; the page is 100 of 400
    // in all, so the slider is 170 × 100 / 400 = 42.5, shown as 42.
    QTest::newRow("vertical, at the top")
        << int(Qt::Vertical) << QRect(0, 0, 15, 200) << 300 << 100 << 0 << QRect(0, 0, 15, 15)
        << QRect(0, 185, 15, 15) << QRect(0, 15, 15, 42);
    // At the end the slider touches the lower arrow: 15 + 170 − 42 = 143.
    QTest::newRow("vertical, at the end")
        << int(Qt::Vertical) << QRect(0, 0, 15, 200) << 300 << 100 << 300 << QRect(0, 0, 15, 15)
        << QRect(0, 185, 15, 15) << QRect(0, 143, 15, 42);
    // The 215 px bar leaves a 185 px track from x 25; a slider of 185 × 100 / 200 = 92 leaves 93
    // px to travel, and value 50 of 100 moves it 47, to x 72.
    QTest::newRow("horizontal, halfway")
        << int(Qt::Horizontal) << QRect(10, 5, 215, 15) << 100 << 100 << 50 << QRect(10, 5, 15, 15)
        << QRect(210, 5, 15, 15) << QRect(72, 5, 92, 15);
    // A tiny page would give a slider under a pixel; it is held at 16 px.
    QTest::newRow("a long page keeps a slider a finger can hold")
        << int(Qt::Vertical) << QRect(0, 0, 15, 100) << 100000 << 10 << 0 << QRect(0, 0, 15, 15)
        << QRect(0, 85, 15, 15) << QRect(0, 15, 15, 16);
    // A 20 px bar has no room for two 15 px arrows, so each gets half and there is no slider.
    QTest::newRow("too short for two arrows: halved")
        << int(Qt::Vertical) << QRect(0, 0, 15, 20) << 10 << 5 << 0 << QRect(0, 0, 15, 10)
        << QRect(0, 10, 15, 10) << QRect();
    QTest::newRow("nothing to scroll: no slider")
        << int(Qt::Vertical) << QRect(0, 0, 15, 200) << 0 << 100 << 0 << QRect(0, 0, 15, 15)
        << QRect(0, 185, 15, 15) << QRect();
    // 999 is beyond the maximum of 300, so the slider sits where it does for 300.
    QTest::newRow("value beyond the range is held at its end")
        << int(Qt::Vertical) << QRect(0, 0, 15, 200) << 300 << 100 << 999 << QRect(0, 0, 15, 15)
        << QRect(0, 185, 15, 15) << QRect(0, 143, 15, 42);
}

void tst_ScrollBarLayout::parts()
{
    QFETCH(int, orientation);
    QFETCH(QRect, bar);
    QFETCH(int, maximum);
    QFETCH(int, page);
    QFETCH(int, value);
    QFETCH(QRect, decrease);
    QFETCH(QRect, increase);
    QFETCH(QRect, slider);
    const ScrollBarLayout layout(Qt::Orientation(orientation), bar, 0, maximum, page, value);
    QCOMPARE(layout.partRect(ScrollBarLayout::DecreaseArrow), decrease);
    QCOMPARE(layout.partRect(ScrollBarLayout::IncreaseArrow), increase);
    QCOMPARE(layout.partRect(ScrollBarLayout::Slider), slider);
    // The hit tests need a slider; rows without one only check the rects.
    if (!slider.isEmpty()) {
        QCOMPARE(layout.partAt(slider.center()), ScrollBarLayout::Slider);
        QCOMPARE(layout.partAt(decrease.center()), ScrollBarLayout::DecreaseArrow);
    }
}

void tst_ScrollBarLayout::sliderPositionsAndValuesAgree()
{
    const QRect bar(0, 0, 15, 200);
    for (int value : { 0, 1, 37, 150, 299, 300 }) {
        const ScrollBarLayout layout(Qt::Vertical, bar, 0, 300, 100, value);
        const int offset = layout.sliderOffset();
        const int back = layout.valueAtSliderOffset(offset);
        // A pixel of the slider spans about three values here.
        QVERIFY2(std::abs(back - value) <= 2, qPrintable(QString::number(value)));
        // The pixel just above the slider is in the page area, or in the decrease arrow when the
        // slider is at the top of the track.
        QCOMPARE(layout.partAt(QPoint(7, 15 + offset - 1)),
            offset > 0 ? ScrollBarLayout::PageDecrease : ScrollBarLayout::DecreaseArrow);
    }
    const ScrollBarLayout layout(Qt::Vertical, bar, 0, 300, 100, 0);
    // Offsets outside the track give the ends of the range.
    QCOMPARE(layout.valueAtSliderOffset(-50), 0);
    QCOMPARE(layout.valueAtSliderOffset(5000), 300);
}

QTEST_MAIN(tst_ScrollBarLayout)
#include "tst_scrollbarlayout.moc"
