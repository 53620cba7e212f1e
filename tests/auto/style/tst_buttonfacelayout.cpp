/*
 * Checks that ButtonFaceLayout places a picture and a caption inside a button's rect. Each layout
 * row lays a Face out in a fixed 120 × 72 rect and compares both rects; an empty QSize stands for
 * a missing picture or caption and gives an empty QRect. The fourth Face field acts as the margin
 * at each end and the fifth as the gap between picture and caption, which sizeHintHoldsTheFace
 * confirms by summing them. That test also lays the face out in its own hint and requires both
 * rects to fit.
 */
#include "style/buttonfacelayout.h"

#include <QTest>

using Style::ButtonFaceLayout;
using Face = ButtonFaceLayout::Face;

// Registering Face lets it be a QTest data column and a QFETCH type.
Q_DECLARE_METATYPE(Face)

class tst_ButtonFaceLayout : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void layout_data()
    {
        QTest::addColumn<Face>("face");
        QTest::addColumn<QRect>("picture");
        QTest::addColumn<QRect>("caption");

        // A 120 × 72 toolbar button; pictures 98 × 74 overhang it, as the pictograms do.
        QTest::newRow("picture only, centred") << Face { QSize(98, 74), QSize(), Qt::AlignCenter, 4,
            4 } << QRect(11, -1, 98, 74) << QRect();
        // A lone caption is centred across the width, (120 − 70) / 2 = 25, and takes the full 72
        // px height rather than its own 16.
        QTest::newRow("caption only, centred") << Face { QSize(), QSize(70, 16), Qt::AlignCenter, 4,
            4 } << QRect() << QRect(25, 0, 70, 72);
        // Picture, gap and caption are centred as one block: 32 + 6 + 60 = 98, so (120 − 98) / 2 =
        // 11 for the picture, 11 + 32 + 6 = 49 for the caption, and the picture sits at (72 − 32)
        // / 2 = 20.
        QTest::newRow("both centred, gap between")
            << Face { QSize(32, 32), QSize(60, 16), Qt::AlignCenter, 4, 6 } << QRect(11, 20, 32, 32)
            << QRect(49, 0, 60, 72);
        QTest::newRow("left-justified from the margin")
            << Face { QSize(32, 32), QSize(60, 16), Qt::AlignLeft | Qt::AlignVCenter, 4, 4 }
            << QRect(4, 20, 32, 32) << QRect(40, 0, 60, 72);
        // Right-justified, the caption ends at the 4 px margin, 120 − 4 − 60 = 56, and the picture
        // lies a gap of 4 before it at 56 − 4 − 32 = 20.
        QTest::newRow("right-justified to the margin")
            << Face { QSize(32, 32), QSize(60, 16), Qt::AlignRight | Qt::AlignVCenter, 4, 4 }
            << QRect(20, 20, 32, 32) << QRect(56, 0, 60, 72);
        // No clamping to the rect: a 140 px caption in 120 px starts at (120 − 140) / 2 = −10.
        QTest::newRow("wider than the area stays centred on it") << Face { QSize(), QSize(140, 16),
            Qt::AlignCenter, 4, 4 } << QRect() << QRect(-10, 0, 140, 72);
    }

    void layout()
    {
        QFETCH(Face, face);
        QFETCH(QRect, picture);
        QFETCH(QRect, caption);
        // Every row uses the same 120 × 72 rect at the origin, so the expected rects are in the
        // button's own coordinates.
        const ButtonFaceLayout layout(QRect(0, 0, 120, 72), face);
        QCOMPARE(layout.pictureRect(), picture);
        QCOMPARE(layout.captionRect(), caption);
    }

    void sizeHintHoldsTheFace()
    {
        const Face face { QSize(32, 32), QSize(60, 16), Qt::AlignCenter, 4, 6 };
        const QSize hint = ButtonFaceLayout::sizeHint(face);
        // Width is margin, picture, gap, caption, margin; height is margin, picture, margin,
        // because the 32 px picture is taller than the 16 px caption.
        QCOMPARE(hint, QSize(4 + 32 + 6 + 60 + 4, 4 + 32 + 4));
        const ButtonFaceLayout layout(QRect(QPoint(), hint), face);
        QVERIFY(QRect(QPoint(), hint).contains(layout.pictureRect()));
        QVERIFY(QRect(QPoint(), hint).contains(layout.captionRect()));
    }
};

QTEST_APPLESS_MAIN(tst_ButtonFaceLayout)
#include "tst_buttonfacelayout.moc"
