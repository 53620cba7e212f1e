/*
 * Checks verifySkin, which inspects a skin that has already loaded and reports problems as a
 * Refusal or a Warning, naming the section, key and line. The rows add a small section to the test
 * options text, so loading still succeeds and each problem comes from verification. The last two
 * tests cover a master without magenta and sections or keys that are absent.
 */
#include "skin/skindata.h"
#include "skin/skinverifier.h"
#include "testskin.h"

#include <QTest>

class tst_SkinVerifier : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Geometry errors refuse, while a key that names a missing entry or an entry that is not a
    // picture only warns. The %1 in a message receives the added key's line.
    void problems_data()
    {
        QTest::addColumn<QByteArray>("extra");
        QTest::addColumn<QString>("problem");
        QTest::addColumn<bool>("refuses");
        QTest::newRow("consistent") << QByteArray() << QString() << false;
        // The rectangle runs from x 30 to 50, past the master's width of 40.
        QTest::newRow("rectangle outside the master bitmap")
            << QByteArray("[X]\r\nBORDERSMASK=^0030^0000^0050^0020^0001^0001^0001^0001^1^1^5^1\r\n")
            << "section [X], key BORDERSMASK, line %1: rectangle 30,0 to 50,20 lies outside the 40 "
               "× 20 master "
               "bitmap"
            << true;
        // A width of 31 does not divide into three states of equal width.
        QTest::newRow("states do not split the width")
            << QByteArray("[X]\r\nBORDERSMASK=^0000^0000^0031^0020^0001^0001^0001^0001^3^1^5^1\r\n")
            << "section [X], key BORDERSMASK, line %1: width 31 does not split into 3 states"
            << true;
        // With masks the height must halve into a picture and a mask, and 11 cannot.
        QTest::newRow("odd height with masks")
            << QByteArray("[X]\r\nCHECK=@0000@0000@0010@0011@1@1\r\n")
            << "section [X], key CHECK, line %1: height 11 does not split into pictures and masks"
            << true;
        // A section's own BORDERSMASK is checked when the skin loads; other keys only here.
        QTest::newRow("borders wider than a state")
            << QByteArray("[X]\r\nSLIDERMASK=^0000^0000^0030^0020^0006^0001^0006^0001^3^1^5^1\r\n")
            << "section [X], key SLIDERMASK, line %1: borders 6,1,6,1 do not fit the 10 × 10 state "
               "picture"
            << true;
        QTest::newRow("dangling reference")
            << QByteArray("[X]\r\nGLOW0=!GLOWMAX.PNG!1\r\n")
            << "section [X], key GLOW0, line %1: entry \"GLOWMAX.PNG\" is not in the container"
            << false;
        QTest::newRow("reference to no picture")
            << QByteArray("[X]\r\nGLOW0=!ex.png!1\r\n")
            << "section [X], key GLOW0, line %1: entry \"ex.png\" is not a readable picture (not a "
               "BMP, "
               "JPEG or PNG picture)"
            << false;
        QTest::newRow("missing pattern")
            << QByteArray("[X]\r\nPATTERN=BG.JPG\r\n")
            << "section [X], key PATTERN, line %1: entry \"BG.JPG\" is not in the container"
            << false;
        QTest::newRow("malformed picture")
            << QByteArray("[X]\r\nCHECK=@1@2\r\n")
            << "section [X], key CHECK, line %1: picture \"@1@2\" has 2 fields, expected 6" << true;
    }

    void problems()
    {
        QFETCH(QByteArray, extra);
        QFETCH(QString, problem);
        QFETCH(bool, refuses);
        QList<Skin::ContainerEntry> entries = TestSkin::entries();
        if (!extra.isEmpty())
            entries[0].data += "\r\n" + extra;
        const auto skin
            = Skin::SkinData::fromContainerBytes(Skin::writePackedContainer(entries).value());
        QVERIFY2(skin.ok(), qPrintable(skin.error()));
        const QList<Skin::SkinProblem> found
            = Skin::verifySkin(*skin, { { "BOX" }, { "TABBOTTOM" }, {} });
        if (problem.isEmpty()) {
            QVERIFY(found.isEmpty());
            return;
        }
        const Skin::SkinProblem expected { refuses ? Skin::SkinProblem::Refusal
                                                   : Skin::SkinProblem::Warning,
            problem.arg(TestSkin::addedKeyLine()) };
        QCOMPARE(found, QList { expected });
        // firstRefusal gives null when no problem is a Refusal.
        QCOMPARE(Skin::firstRefusal(found) != nullptr, refuses);
    }

    // A grey-scale master lost the magenta that makes parts of its pictures transparent.
    void masterWithoutMagenta()
    {
        QList<Skin::ContainerEntry> entries = TestSkin::entries();
        // The second entry is the master bitmap. Grey-scale conversion removes its magenta, yet
        // the skin still loads and verification gives one Warning.
        entries[1].data
            = TestSkin::png(TestSkin::masterBitmap().convertToFormat(QImage::Format_Grayscale8));
        const auto skin
            = Skin::SkinData::fromContainerBytes(Skin::writePackedContainer(entries).value());
        QVERIFY2(skin.ok(), qPrintable(skin.error()));
        const QList<Skin::SkinProblem> found = Skin::verifySkin(*skin);
        QCOMPARE(found.size(), 1);
        QCOMPARE(found[0].severity, Skin::SkinProblem::Warning);
        QVERIFY2(found[0].message.contains("has no magenta pixel"), qPrintable(found[0].message));
    }

    void missingSections()
    {
        const auto skin = Skin::SkinData::fromContainerBytes(TestSkin::container());
        QVERIFY(skin.ok());
        // Matching is case-sensitive, so box is missing although BOX exists, and the present key
        // MASTERBITMAP reports nothing. Problems come in the lists' order.
        const QList<Skin::SkinProblem> found = Skin::verifySkin(*skin,
            { { "BOX", "TABL", "box" }, { "TABBOTTOM", "TABR" }, { "MASTERBITMAP", "BICONMIN" } });
        QCOMPARE(found,
            QList<Skin::SkinProblem>({
                { Skin::SkinProblem::Refusal, "section [TABL] is missing" },
                { Skin::SkinProblem::Refusal, "section [box] is missing" },
                { Skin::SkinProblem::Warning, "section [TABR] is missing" },
                { Skin::SkinProblem::Warning, "section [GLOBALINFO], key BICONMIN is missing" },
            }));
    }
};

QTEST_MAIN(tst_SkinVerifier)
#include "tst_skinverifier.moc"
