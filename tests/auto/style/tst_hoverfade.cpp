/*
 * Checks Style::HoverFade, which blends from a start picture to a target over a given number of
 * steps. step() returns true only on the step that reaches the target, after which the fade is no
 * longer running. retarget() starts a new fade from the blend currently shown. The pictures are
 * solid 4 × 4 images and only the red value of one pixel is read.
 */
#include "style/hoverfade.h"

#include <QTest>

class tst_HoverFade : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void stepsToTheTarget();
    void interruptedFadeStartsFromTheShownBlend();
};

namespace {
QImage plain(QRgb color)
{
    QImage image(4, 4, QImage::Format_ARGB32_Premultiplied);
    image.fill(color);
    return image;
}

int red(const QImage &image)
{
    return qRed(image.pixel(1, 1));
}
} // namespace

void tst_HoverFade::stepsToTheTarget()
{
    Style::HoverFade fade;
    // Four steps from black to red: red reads 0, then about 64, 128, 192 and finally 255.
    fade.start(plain(0xFF000000), plain(0xFFFF0000), 4);
    QCOMPARE(red(fade.current()), 0);
    QVERIFY(!fade.step());
    QVERIFY(qAbs(red(fade.current()) - 64) <= 1);
    QVERIFY(!fade.step());
    QVERIFY(!fade.step());
    QVERIFY(fade.step());
    QVERIFY(!fade.isRunning());
    QCOMPARE(red(fade.current()), 255);
}

void tst_HoverFade::interruptedFadeStartsFromTheShownBlend()
{
    Style::HoverFade fade;
    fade.start(plain(0xFF000000), plain(0xFFFF0000), 4);
    fade.step();
    fade.step();
    const int halfway = red(fade.current());
    QVERIFY(qAbs(halfway - 128) <= 1);
    // Back towards black: the first picture is the half-way blend, not red or black.
    fade.retarget(plain(0xFF000000), 4);
    QCOMPARE(red(fade.current()), halfway);
    fade.step();
    // A quarter of the way back to black from the halfway blend: about 128 × 3 / 4 = 96.
    QVERIFY(qAbs(red(fade.current()) - halfway * 3 / 4) <= 1);
}

QTEST_MAIN(tst_HoverFade)
#include "tst_hoverfade.moc"
