/*
 * Tests SkinPreloader, which starts loading a skin from a byte array and hands the result to
 * whoever later asks for it with that same array through take. A result can be taken only once, it
 * carries an error when the data is not a skin, and a SkinManager that activates the matching
 * internal skin consumes it.
 */
#include "testskin.h"

#include "style/skinpreloader.h"

#include "skin/skindata.h"

#include <QTest>

class tst_SkinPreloader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void takesOnlyTheBytesItWasGiven()
    {
        const QByteArray data = TestSkin::container();
        Style::SkinPreloader::start(data, QSize(64, 64));
        // Equal content elsewhere in memory is another skin as far as the preloader knows.
        const QByteArray copy(data.constData(), data.size());
        QVERIFY(!Style::SkinPreloader::take(copy));

        // take hands back the loaded result.
        auto skin = Style::SkinPreloader::take(data);
        QVERIFY(skin);
        QVERIFY2(skin->ok(), qPrintable(skin->error()));
        QVERIFY(skin->value().indexOf("TOOLBUTTON") >= 0);
        // A second take finds nothing, because the result was already handed out.
        QVERIFY(!Style::SkinPreloader::take(data));
    }

    void reportsABrokenSkin()
    {
        const QByteArray data("ASzg broken");
        Style::SkinPreloader::start(data, QSize(64, 64));
        auto skin = Style::SkinPreloader::take(data);
        QVERIFY(skin);
        // A broken skin still yields a result, and the failure is carried inside it.
        QCOMPARE(skin->error(), QStringLiteral("Loaded data is not a packed skin file"));
    }

    void managerTakesThePreloadedSkin()
    {
        const QByteArray data = TestSkin::container();
        Style::SkinPreloader::start(data, QSize(64, 64));
        Style::SkinManager manager;
        manager.setSkinName(QStringLiteral("Test"));
        manager.setInternalSkins({ { QStringLiteral("Test"), Qt::black, 0, 0, data } });
        QVERIFY(manager.isActive());
        // The manager used the preloaded result, so nothing remains to take.
        QVERIFY(!Style::SkinPreloader::take(data));
    }
};

QTEST_MAIN(tst_SkinPreloader)
#include "tst_skinpreloader.moc"
