/*
 * Paints progress bars with the test skin and reads pixels from the result. initTestCase installs
 * a SkinStyle on the activated test skin for the whole application. filledPart checks, column by
 * column along the middle row, which 100 columns between the 2 px insets are the filled colour for
 * ranges, inversion and layout direction. The other tests check that an upright bar without a skin
 * fill draws the base style's fill over the upright groove, and that the label text is drawn in
 * the section's green.
 */
#include "elementskin.h"

#include "style/skinstyle.h"

#include <QApplication>
#include <QProgressBar>
#include <QTest>

#include <climits>

class tst_ProgressElements : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void filledPart_data();
    void filledPart();
    void uprightBarWithoutAFilledPartTakesTheBaseStyles();
    void labelInTheSectionsColour();

private:
    Style::SkinManager m_manager;
};

namespace {

// The filled part lies 2 px inside the groove.
constexpr int inset = 2;

// The grab is converted to RGB32 so pixels compare as opaque colours.
QImage picture(QProgressBar &bar)
{
    return bar.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

void tst_ProgressElements::initTestCase()
{
    ElementSkin::activate(m_manager);
    QVERIFY(m_manager.isActive());
    QApplication::setStyle(new Style::SkinStyle(&m_manager));
}

void tst_ProgressElements::filledPart_data()
{
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("inverted");
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");

    // The bar is 104 px wide: the filled part has 100 px to grow in.
    const auto ltr = Qt::LeftToRight;
    QTest::newRow("40 of 100") << 0 << 100 << 40 << false << ltr << 0 << 40;
    QTest::newRow("nothing done") << 0 << 100 << 0 << false << ltr << 0 << 0;
    QTest::newRow("all done") << 0 << 100 << 100 << false << ltr << 0 << 100;
    // The value is a quarter of the way through 50..150: (75 − 50) / (150 − 50) of 100 columns is
    // 25.
    QTest::newRow("a range away from zero") << 50 << 150 << 75 << false << ltr << 0 << 25;
    // INT_MIN to INT_MAX spans more values than an int holds; 0 lies halfway, so 50 of the 100
    // columns are filled.
    QTest::newRow("a range wider than an int holds")
        << INT_MIN << INT_MAX << 0 << false << ltr << 0 << 50;
    // Inverted, the filled part grows from the far end: 25 columns at 75..100.
    QTest::newRow("inverted") << 0 << 100 << 25 << true << ltr << 75 << 100;
    QTest::newRow("right to left") << 0 << 100 << 25 << false << Qt::RightToLeft << 75 << 100;
    // Inversion and right to left cancel, so the filled part grows from the left again.
    QTest::newRow("right to left, inverted")
        << 0 << 100 << 25 << true << Qt::RightToLeft << 0 << 25;
}

void tst_ProgressElements::filledPart()
{
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, value);
    QFETCH(bool, inverted);
    QFETCH(Qt::LayoutDirection, direction);
    QFETCH(int, from);
    QFETCH(int, to);

    QProgressBar bar;
    bar.setTextVisible(false);
    bar.setLayoutDirection(direction);
    bar.setInvertedAppearance(inverted);
    bar.setRange(minimum, maximum);
    bar.setValue(value);
    // 104 × 12: the 100 columns the data counts plus the inset on each side; y below is row 6, the
    // middle.
    bar.resize(100 + 2 * inset, 12);
    const QImage image = picture(bar);

    const int y = bar.height() / 2;
    // The outermost columns lie in the inset, so they are always groove.
    QCOMPARE(QColor(image.pixel(0, y)), QColor(ElementSkin::groove));
    QCOMPARE(QColor(image.pixel(bar.width() - 1, y)), QColor(ElementSkin::groove));
    for (int x = 0; x < 100; ++x) {
        // from is inclusive and to exclusive, counted from the first column after the inset.
        const QRgb expected = x >= from && x < to ? ElementSkin::filled : ElementSkin::groove;
        if (image.pixel(inset + x, y) != expected)
            QFAIL(qPrintable(QStringLiteral("column %1 of the filled part's 100 is %2")
                                 .arg(x)
                                 .arg(QColor(image.pixel(inset + x, y)).name())));
    }
    // Above and below the filled part, the groove.
    QCOMPARE(QColor(image.pixel(inset + 50, inset - 1)), QColor(ElementSkin::groove));
    // Row 1 and row 10 lie inside the inset above and below, so they stay groove even where the
    // middle row is filled.
    QCOMPARE(QColor(image.pixel(inset + 50, bar.height() - inset)), QColor(ElementSkin::groove));
}

// The skin's upright section is the groove; its fill, which the skin lacks, is the base style's.
void tst_ProgressElements::uprightBarWithoutAFilledPartTakesTheBaseStyles()
{
    QProgressBar bar;
    bar.setOrientation(Qt::Vertical);
    bar.setTextVisible(false);
    bar.setValue(50);
    bar.resize(16, 100);
    const QImage image = picture(bar);
    // With 50 of the default 0..100, the fill covers the bottom half; rows 0 and 25 are in the
    // unfilled top and show the upright section, row 75 lies in the base style's fill.
    QCOMPARE(QColor(image.pixel(8, 0)), QColor(ElementSkin::upright));
    QCOMPARE(QColor(image.pixel(8, 25)), QColor(ElementSkin::upright));
    QVERIFY(QColor(image.pixel(8, 75)) != QColor(ElementSkin::upright));
}

void tst_ProgressElements::labelInTheSectionsColour()
{
    QProgressBar bar;
    // Text is visible by default, so the bar shows a label for 0.
    bar.setValue(0);
    bar.resize(120, 24);
    const QImage image = picture(bar);
    // Smoothed text blends into the groove at its edges: its strokes are green, never white or
    // black as the palette's text would be.
    int green = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            // A pixel counts when its green is above 160 and its red below 100; the bool adds 0 or
            // 1.
            green += qGreen(pixel) > 160 && qRed(pixel) < 100;
        }
    }
    QVERIFY(green > 10);
}

QTEST_MAIN(tst_ProgressElements)
#include "tst_progresselements.moc"
