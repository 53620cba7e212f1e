/*
 * Checks loading a skin from a file through Style::SkinManager, and live reloading through
 * App::SkinWatcher. The skin used is the internal one with its TOOLBAR colour rewritten, so each
 * load shows as a different colour. Each test activates the internal skin first and then a skin
 * file in a temporary directory. toolbarColor reads the TOOLBAR section's normal colour from the
 * active skin to tell which skin is in use.
 */
#include "korvanelvariant.h"

#include "app/skinwatcher.h"

#include "style/skinmanager.h"

#include "skin/skindata.h"
#include "skin/skinverifier.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The internal skin with TOOLBAR in another colour, so a reload shows.
QByteArray recoloured(int color)
{
    // Hands KorvanelVariant::options a match for the existing COLOR line and its replacement, so
    // the TOOLBAR colour comes out as color.
    return KorvanelVariant::options(
        "^COLOR=8667136", QByteArray("COLOR=" + QByteArray::number(color)).constData());
}

void activateInternal(Style::SkinManager &manager)
{
    // The internal skin is what stays active when a file fails to load.
    manager.setSkinName(u"Korvanel (internal)"_s);
    manager.setInternalSkins(App::internalSkins());
}

const QRgb internalToolbarColor = 0xFF004084; // COLOR=8667136

QRgb toolbarColor(const Style::SkinManager &manager)
{
    const Skin::SkinData *skin = manager.skin();
    // indexOf looks the section up by name, so this reads whichever skin the manager currently
    // holds.
    return skin->section(skin->indexOf("TOOLBAR")).normal.color;
}

} // namespace

class tst_SkinWatcher : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void activateFile_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("activates");
        QTest::addColumn<QString>("error");

        QTest::newRow("a valid skin") << recoloured(255) << true << QString();
        QTest::newRow("not a skin")
            << QByteArray("not a skin") << false << u"Loaded data is not a packed skin file"_s;
        // Empty bytes mean no file is written, so the path does not exist.
        QTest::newRow("no such file") << QByteArray() << false << u"cannot read"_s;
    }

    void activateFile()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, activates);
        QFETCH(QString, error);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"store.skin"_s);
        if (!bytes.isEmpty())
            QVERIFY(KorvanelVariant::write(path, bytes));
        Style::SkinManager manager;
        activateInternal(manager);
        // An empty expected error is contained in any string, so the valid row passes the contains
        // check whatever lastError holds.
        QCOMPARE(manager.activateFile(path, {}), activates);
        QVERIFY2(manager.lastError().contains(error), qPrintable(manager.lastError()));
        // A file that fails leaves the internal skin on.
        QCOMPARE(manager.activeFile(), activates ? path : QString());
        QCOMPARE(toolbarColor(manager), activates ? 0xFFFF0000 : internalToolbarColor);
    }

    void reloadsOnChangeAndKeepsTheLastGoodSkin()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"store.skin"_s);
        QVERIFY(KorvanelVariant::write(path, recoloured(255)));
        Style::SkinManager manager;
        activateInternal(manager);
        QVERIFY(manager.activateFile(path, {}));
        App::SkinWatcher watcher(&manager, path);
        QSignalSpy reloaded(&watcher, &App::SkinWatcher::reloaded);

        QVERIFY(KorvanelVariant::write(path, recoloured(65280)));
        // QTRY polls for up to 1000 ms, since the watcher reacts to the change asynchronously.
        QTRY_COMPARE_WITH_TIMEOUT(toolbarColor(manager), 0xFF00FF00, 1000);

        // A truncated write is expected to show up in reloaded with a non-empty first argument,
        // while the colour stays at that of the last good skin.
        QVERIFY(KorvanelVariant::write(path, QByteArray("half wri")));
        QTRY_VERIFY_WITH_TIMEOUT(
            !reloaded.isEmpty() && !reloaded.last().at(0).toString().isEmpty(), 1000);
        QCOMPARE(toolbarColor(manager), 0xFF00FF00);

        // Saved by a rename, as many editors do: the new file is picked up as well.
        const QString staged = dir.filePath(u"store.skin.new"_s);
        QVERIFY(KorvanelVariant::write(staged, recoloured(16711680)));
        // The watched path disappears for a moment and then returns as a different file, which the
        // watcher must still follow.
        QVERIFY(QFile::remove(path));
        QVERIFY(QFile::rename(staged, path));
        QTRY_COMPARE_WITH_TIMEOUT(toolbarColor(manager), 0xFF0000FF, 1000);
    }
};

QTEST_MAIN(tst_SkinWatcher)
#include "tst_skinwatcher.moc"
