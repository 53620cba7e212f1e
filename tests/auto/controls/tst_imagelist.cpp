/*
 * Tests Controls::ImageList, which reads pictures from file paths and hands them out at their own
 * size or scaled into a fixed cell. A 196 × 148 picture, scaled into a 98 × 74 cell, shows where
 * its pixels land at normal and at double screen density. The data-driven test feeds indexes that
 * give a null cell.
 */
#include "controls/imagelist.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class tst_ImageList : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cellsAreScaledIntoTheCell();
    void missingItems_data();
    void missingItems();
};

void tst_ImageList::cellsAreScaledIntoTheCell()
{
    QTemporaryDir dir;
    QImage picture(196, 148, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    // A 2 px white line at x 100…101 becomes a 1 px line at x 50 in the half-size cell.
    for (int y = 0; y < 148; ++y) {
        picture.setPixel(100, y, 0xFFFFFFFF);
        picture.setPixel(101, y, 0xFFFFFFFF);
    }
    const QString path = dir.filePath(u"0.png"_s);
    QVERIFY(picture.save(path));

    Controls::ImageList list;
    list.setCellWidth(98);
    list.setCellHeight(74);
    list.setItems({ path });
    const QImage cell = list.cell(0);
    QCOMPARE(cell.size(), QSize(98, 74));
    QCOMPARE(list.picture(0).size(), QSize(196, 148));
    // Each side of the cell is half the picture's, so row 37 is the middle row of 74 and picture
    // column 100 maps to cell column 50; columns 49 and 51 must stay fully transparent.
    QCOMPARE(qAlpha(cell.pixel(50, 37)), 255);
    QCOMPARE(qAlpha(cell.pixel(49, 37)), 0);
    QCOMPARE(qAlpha(cell.pixel(51, 37)), 0);
    // On a screen of twice the density the cell is the picture itself, one to one.
    const QImage dense = list.cell(0, 2.0);
    QCOMPARE(dense.size(), QSize(196, 148));
    QCOMPARE(dense.deviceIndependentSize(), QSizeF(98, 74));
    QCOMPARE(qAlpha(dense.pixel(100, 37)), 255);
    QCOMPARE(qAlpha(dense.pixel(99, 37)), 0);
    // Asking for a dense cell leaves the plain cell unchanged: it is still 98 × 74.
    QCOMPARE(list.cell(0).size(), QSize(98, 74));
}

void tst_ImageList::missingItems_data()
{
    QTest::addColumn<int>("index");
    QTest::newRow("negative") << -1;
    QTest::newRow("past the end") << 1;
    // Index 0 exists, but its path names no resource that can be read, so the cell is null as for
    // an index out of range.
    QTest::newRow("unreadable") << 0;
}

void tst_ImageList::missingItems()
{
    QFETCH(int, index);
    Controls::ImageList list;
    list.setItems({ u":/no/such/picture.png"_s });
    QVERIFY(list.cell(index).isNull());
}

QTEST_MAIN(tst_ImageList)
#include "tst_imagelist.moc"
