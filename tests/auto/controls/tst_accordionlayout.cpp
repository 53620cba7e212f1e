/*
 * Checks Controls::AccordionLayout as a plain calculation. It is built from a view size, a list of
 * items (an open flag and a frame height) and settings for title height, spacing and automatic
 * frame sizing. It returns title rects, frame rects and the total content height. A second test
 * checks the static between, which blends two lists of rects for one step of an animation.
 */
#include "controls/accordionlayout.h"

#include <QTest>

using Controls::AccordionLayout;
using Item = AccordionLayout::Item;
using Rects = QList<QRect>;

class tst_AccordionLayout : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void layout_data();
    void layout();
    void glideEndsWhereTheLayoutIs();
};

void tst_AccordionLayout::layout_data()
{
    QTest::addColumn<QList<Item>>("items");
    QTest::addColumn<bool>("autoFrameSize");
    QTest::addColumn<int>("spacing");
    QTest::addColumn<Rects>("titles");
    QTest::addColumn<Rects>("frames");
    QTest::addColumn<int>("contentHeight");

    // Four items of 32 px in a view 331 x 458: the sale screen's bar inside its border.
    const Item closed { false, 284 };
    // A frame height of -1 marks an open item that has no frame.
    const Item noFrame { true, -1 };
    // 458 less four 32 px titles leaves 330 for the open frame, so the titles after it start at 32
    // + 330 = 362.
    QTest::newRow("first open: its frame takes what the titles leave")
        << QList<Item> { { true, 284 }, closed, closed, closed } << true << 0
        << Rects { { 0, 0, 331, 32 }, { 0, 362, 331, 32 }, { 0, 394, 331, 32 },
               { 0, 426, 331, 32 } }
        << Rects { { 0, 32, 331, 330 }, {}, {}, {} } << 458;
    QTest::newRow("last open without a frame: titles stack at the top")
        << QList<Item> { closed, closed, closed, noFrame } << true << 0
        << Rects { { 0, 0, 331, 32 }, { 0, 32, 331, 32 }, { 0, 64, 331, 32 }, { 0, 96, 331, 32 } }
        << Rects { {}, {}, {}, {} } << 128;
    // The 330 px left over is split between the two open items, 165 each, and their own heights of
    // 10 are ignored. The second title sits at 32 + 165 = 197 and its frame at 229, and the closed
    // titles start at 394.
    QTest::newRow("two open share the room, the last takes the odd pixel")
        << QList<Item> { { true, 10 }, { true, 10 }, closed, closed } << true << 0
        << Rects { { 0, 0, 331, 32 }, { 0, 197, 331, 32 }, { 0, 394, 331, 32 },
               { 0, 426, 331, 32 } }
        << Rects { { 0, 32, 331, 165 }, { 0, 229, 331, 165 }, {}, {} } << 458;
    // Without automatic sizing the frame keeps its height of 100. A gap of 4 comes before each
    // title after the first, never between a title and its own frame: 36, 68 + 100 + 4 = 172, 208,
    // and the content height is 208 + 32 = 240.
    QTest::newRow("own frame heights, spaced")
        << QList<Item> { closed, { true, 100 }, closed, closed } << false << 4
        << Rects { { 0, 0, 331, 32 }, { 0, 36, 331, 32 }, { 0, 172, 331, 32 }, { 0, 208, 331, 32 } }
        << Rects { {}, { 0, 68, 331, 100 }, {}, {} } << 240;
    // Own heights are kept even past 458: 32 + 400 = 432 and 464 + 300 = 764, for a content height
    // of 828, taller than the view.
    QTest::newRow("own heights that do not fit: taller than the view")
        << QList<Item> { { true, 400 }, { true, 300 }, closed, closed } << false << 0
        << Rects { { 0, 0, 331, 32 }, { 0, 432, 331, 32 }, { 0, 764, 331, 32 },
               { 0, 796, 331, 32 } }
        << Rects { { 0, 32, 331, 400 }, { 0, 464, 331, 300 }, {}, {} } << 828;
    // 17 titles of 32 px make 544, more than 458. Only the last frame's zero height and the
    // content height are checked.
    QTest::newRow("titles alone overflow: frames get nothing")
        << QList<Item>(16, closed) + QList<Item> { { true, 50 } } << true << 0 << Rects() << Rects()
        << 17 * 32;
}

void tst_AccordionLayout::layout()
{
    QFETCH(QList<Item>, items);
    QFETCH(bool, autoFrameSize);
    QFETCH(int, spacing);
    QFETCH(Rects, titles);
    QFETCH(Rects, frames);
    QFETCH(int, contentHeight);
    // Title height is 32, and the view is 331 x 458 as in the data comments.
    const AccordionLayout layout(331, 458, items, { 32, spacing, autoFrameSize });
    // An empty titles list marks the overflow row, which checks only the last frame.
    if (!titles.isEmpty()) {
        QCOMPARE(layout.titleRects(), titles);
        for (int i = 0; i < frames.size(); ++i)
            QCOMPARE(layout.frameRect(i), frames.at(i));
    } else {
        QCOMPARE(layout.frameRect(int(items.size()) - 1).height(), 0);
    }
    QCOMPARE(layout.contentHeight(), contentHeight);
}

// The bars move towards their end only, in steps that shrink as they settle, so the last frame
// (the layout itself) is no jump.
void tst_AccordionLayout::glideEndsWhereTheLayoutIs()
{
    const Rects from { { 0, 0, 331, 32 }, { 0, 362, 331, 32 } };
    const Rects to { { 0, 0, 331, 32 }, { 0, 32, 331, 32 } };
    int previous = 362;
    int previousStep = std::numeric_limits<int>::max();
    // Ten steps of progress, from 0.1 up to 1.0.
    for (int frame = 1; frame <= 10; ++frame) {
        const Rects shown = AccordionLayout::between(from, to, frame / 10.0);
        const int y = shown.at(1).y();
        // y only falls, from 362 towards 32, never back.
        QVERIFY2(y <= previous, qPrintable(QString::number(frame)));
        // No step is larger than the one before, so the motion slows as it nears the end.
        QVERIFY(previous - y <= previousStep);
        // After the first tenth the bar has left its start but not yet arrived.
        if (frame == 1)
            QVERIFY(y > 32 && y < 362);
        previousStep = previous - y;
        previous = y;
    }
    QCOMPARE(AccordionLayout::between(from, to, 1.0), to);
    QCOMPARE(AccordionLayout::between(from, to, 0.0), from);
    // The final step into the end position is at most 2 px.
    QVERIFY(previousStep <= 2);
}

QTEST_MAIN(tst_AccordionLayout)
#include "tst_accordionlayout.moc"
