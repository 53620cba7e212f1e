/*
 * Checks that a Bevel styled by SkinStyle draws its dark and light lines in the test skin's
 * colours. Each row gives a shape, a style and three pixels in a 40 x 4 bevel: one that must be
 * shadow, one light and one neither. The bevel lies on a white card so the clear pixel has a known
 * background.
 */
#include "testskin.h"

#include "controls/bevel.h"
#include "style/skinstyle.h"

#include <QTest>

using Controls::Bevel;

class tst_Bevel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void linesInTheSkinsColours_data();
    void linesInTheSkinsColours();
};

namespace {
// The test skin's GLOBALINFO: BORDERCOLOR blue, HOTCOLOR yellow.
constexpr QRgb shadow = 0xFF0000FF;
constexpr QRgb light = 0xFFFFFF00;
} // namespace

void tst_Bevel::linesInTheSkinsColours_data()
{
    QTest::addColumn<int>("shape");
    QTest::addColumn<int>("style");
    QTest::addColumn<QPoint>("shadowAt");
    QTest::addColumn<QPoint>("lightAt");
    QTest::addColumn<QPoint>("clearAt");

    // The top line is two pixels, rows 0 and 1; lowered puts shadow above light, and row 2 stays
    // clear.
    QTest::newRow("lowered top line") << int(Bevel::TopLine) << int(Bevel::Lowered) << QPoint(20, 0)
                                      << QPoint(20, 1) << QPoint(20, 2);
    // Raised swaps the order: light on row 0, shadow on row 1, so row 3 is checked as clear.
    QTest::newRow("raised top line") << int(Bevel::TopLine) << int(Bevel::Raised) << QPoint(20, 1)
                                     << QPoint(20, 0) << QPoint(20, 3);
    // In a bevel 4 px tall the bottom line takes rows 2 and 3, leaving row 1 untouched.
    QTest::newRow("lowered bottom line") << int(Bevel::BottomLine) << int(Bevel::Lowered)
                                         << QPoint(20, 2) << QPoint(20, 3) << QPoint(20, 1);
    // x 0 is the left edge and x 39 the right edge of the 40 px box; the middle column x 20 is
    // inside and clear.
    QTest::newRow("lowered box: shadow top left, light bottom right")
        << int(Bevel::Box) << int(Bevel::Lowered) << QPoint(0, 2) << QPoint(39, 2) << QPoint(20, 2);
}

void tst_Bevel::linesInTheSkinsColours()
{
    QFETCH(int, shape);
    QFETCH(int, style);
    QFETCH(QPoint, shadowAt);
    QFETCH(QPoint, lightAt);
    QFETCH(QPoint, clearAt);
    Style::SkinManager manager;
    TestSkin::activate(manager);
    // The style reads its colours from this manager, so it must outlive the bevel's painting
    // below.
    Style::SkinStyle skinStyle(&manager);
    QWidget card;
    card.resize(60, 20);
    QPalette palette = card.palette();
    palette.setColor(QPalette::Window, Qt::white);
    card.setPalette(palette);
    auto *bevel = new Bevel(&card);
    bevel->setGeometry(0, 0, 40, 4);
    bevel->setShape(Bevel::Shape(shape));
    bevel->setBevelStyle(Bevel::BevelStyle(style));
    // Set after shape and style so the grab below paints with the skin style.
    bevel->setStyle(&skinStyle);
    // Grabbing only the bevel's rectangle makes picture coordinates match the bevel's own.
    const QImage picture = card.grab(bevel->geometry()).toImage();
    QCOMPARE(picture.pixel(shadowAt), shadow);
    QCOMPARE(picture.pixel(lightAt), light);
    QVERIFY(picture.pixel(clearAt) != shadow && picture.pixel(clearAt) != light);
}

QTEST_MAIN(tst_Bevel)
#include "tst_bevel.moc"
