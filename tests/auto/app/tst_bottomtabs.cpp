/*
 * Table-driven checks of App::bottomTabDrawing, which turns one bottom tab's BottomTabInput into a
 * BottomTabDrawing: whether to draw, which skin section, the picture and caption rectangles, the
 * state, a preserved strip and where the background comes from. The tab helper fills a complete
 * input for one of four fixed tab rectangles. The active and inactive helpers build the two shapes
 * of expected output the rows compare against. drawing_data lists the rows, and drawing runs each
 * input through the function and compares the result field by field.
 */
#include "app/bottomtabs.h"

#include <QTest>

using App::BottomTabDrawing;
using App::BottomTabInput;
using Skin::State;

// Registered so both structs can be QTest columns and be read back with QFETCH.
Q_DECLARE_METATYPE(BottomTabInput)
Q_DECLARE_METATYPE(BottomTabDrawing)

namespace {

// Four tabs along the bottom of an 810 × 423 control at 24, 88 in the client area.
const QRect tabRects[] = { QRect(2, 399, 78, 24), QRect(80, 399, 90, 24), QRect(170, 399, 63, 24),
    QRect(233, 399, 93, 24) };

// Every row shares four pages, one client offset and one control position; the default cursor (-1,
// -1) lies left of all four tab rectangles, and onCache says whether the canvas is the cache
// picture.
BottomTabInput tab(int index, int active, QPoint cursor = QPoint(-1, -1), bool onCache = true)
{
    BottomTabInput input;
    input.tabIndex = index;
    input.pageCount = 4;
    input.activePage = active;
    input.rect = tabRects[index];
    input.cursor = cursor;
    input.canvasIsCachePicture = onCache;
    input.clientOffset = QPoint(1, 30);
    input.controlInClient = QPoint(24, 88);
    return input;
}

// Expected output for the active tab: the picture reaches five rows above the tab (top 394 for
// tabs at 399) and ends on the same bottom row, 422; the caption sits one pixel up, and the
// background is read from the cache picture at the picture's own top-left.
BottomTabDrawing active(const char *section, QRect picture, QRect caption)
{
    BottomTabDrawing out;
    out.draws = true;
    out.section = section;
    out.picture = picture;
    out.caption = caption;
    out.state = State::Active;
    out.backgroundIsCachePicture = true;
    out.backgroundOffset = picture.topLeft();
    return out;
}

// Expected output for an inactive tab: the picture is the tab rectangle grown seven rows upward
// and the caption is raised two; the background offset adds the client offset and control
// position, so tab 3 gives (1 + 233 + 24, 30 + 392 + 88) = (258, 510).
BottomTabDrawing inactive(const char *section, int index, State state, QRect preserved = QRect())
{
    BottomTabDrawing out;
    out.draws = true;
    out.section = section;
    out.picture = tabRects[index].adjusted(0, -7, 0, 0);
    out.caption = tabRects[index].translated(0, -2);
    out.state = state;
    out.preserved = preserved;
    out.backgroundOffset = QPoint(1, 30) + out.picture.topLeft() + QPoint(24, 88);
    return out;
}

} // namespace

class tst_BottomTabs : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void drawing_data()
    {
        QTest::addColumn<BottomTabInput>("input");
        QTest::addColumn<BottomTabDrawing>("expected");

        // Tab 0 spans x 2..79, and the picture spans 1..85.
        QTest::newRow("first tab active: a pixel further left, six further right")
            << tab(0, 0) << active("TABL", QRect(1, 394, 85, 29), tabRects[0].translated(0, -1));
        // Tab 1 spans 80..169, and the picture spans 76..175; tab 3's picture likewise runs from
        // four columns before to six columns past its tab.
        QTest::newRow("middle tab active: four further left, six further right") << tab(
            1, 1) << active("TABBOTTOM", QRect(76, 394, 100, 29), tabRects[1].translated(0, -1));
        QTest::newRow("last tab active is TABR")
            << tab(3, 3) << active("TABR", QRect(229, 394, 103, 29), tabRects[3].translated(0, -1));
        QTest::newRow("last tab inactive is TABR, over the window's picture")
            << tab(3, 0) << inactive("TABR", 3, State::Normal);
        QTest::newRow("first tab inactive is TABL")
            << tab(0, 2) << inactive("TABL", 0, State::Normal);
        QTest::newRow("inactive under the pointer is hot")
            << tab(2, 0, QPoint(200, 410)) << inactive("TABBOTTOM", 2, State::Hot);
        // Tab 2 spans 170..232 because QRect's right() is inclusive, so 232 is inside and 233 is
        // already tab 3's first column.
        QTest::newRow("pointer on the tab's last column still counts")
            << tab(2, 0, QPoint(232, 410)) << inactive("TABBOTTOM", 2, State::Hot);
        QTest::newRow("pointer just past it does not")
            << tab(2, 0, QPoint(233, 410)) << inactive("TABBOTTOM", 2, State::Normal);
        QTest::newRow("active under the pointer stays active")
            << tab(0, 0, QPoint(10, 410))
            << active("TABL", QRect(1, 394, 85, 29), tabRects[0].translated(0, -1));
        // Tab 1 is inactive beside active tab 0 and is drawn on screen, so its first seven
        // columns, 80..86, are kept.
        QTest::newRow("right neighbour drawn on screen keeps 7 px of the overhang")
            << tab(1, 0, QPoint(-1, -1), false)
            << inactive("TABBOTTOM", 1, State::Normal, QRect(80, 399, 7, 24));
        // Beside active tab 2, the kept strip is tab 1's last six columns, 164..169.
        QTest::newRow("left neighbour drawn on screen keeps 6 px") << tab(1, 2, QPoint(-1, -1),
            false) << inactive("TABBOTTOM", 1, State::Normal, QRect(164, 399, 6, 24));
        QTest::newRow("neighbour drawn on the cache picture keeps nothing")
            << tab(1, 0) << inactive("TABBOTTOM", 1, State::Normal);
        QTest::newRow("a tab two away keeps nothing")
            << tab(3, 1, QPoint(-1, -1), false) << inactive("TABR", 3, State::Normal);

        // Starting from an otherwise drawable row, switching off this one flag is enough to make
        // draws false.
        BottomTabInput noTabBottom = tab(1, 0);
        noTabBottom.skinHasTabBottom = false;
        QTest::newRow("skin without TABBOTTOM draws nothing") << noTabBottom << BottomTabDrawing();
        BottomTabInput button = tab(0, 0);
        button.plainTab = false;
        QTest::newRow("page acting as a button draws nothing") << button << BottomTabDrawing();
    }

    void drawing()
    {
        QFETCH(BottomTabInput, input);
        QFETCH(BottomTabDrawing, expected);
        const BottomTabDrawing drawing = App::bottomTabDrawing(input);
        // draws is compared first; for rows expected to draw nothing, the other fields are not
        // checked.
        QCOMPARE(drawing.draws, expected.draws);
        if (!expected.draws)
            return;
        // Wrapped in QByteArray so the section text is compared rather than the pointers.
        QCOMPARE(QByteArray(drawing.section), QByteArray(expected.section));
        QCOMPARE(drawing.picture, expected.picture);
        QCOMPARE(drawing.caption, expected.caption);
        QCOMPARE(drawing.preserved, expected.preserved);
        QCOMPARE(drawing.state, expected.state);
        QCOMPARE(drawing.backgroundIsCachePicture, expected.backgroundIsCachePicture);
        QCOMPARE(drawing.backgroundOffset, expected.backgroundOffset);
    }
};

// Runs without any QCoreApplication instance.
QTEST_APPLESS_MAIN(tst_BottomTabs)
#include "tst_bottomtabs.moc"
