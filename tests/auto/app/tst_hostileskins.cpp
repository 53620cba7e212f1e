/*
 * Checks that damaged or hostile skins never leave the start window unusable. Each skin is a
 * variant of the built-in one, made by editing option lines with regular expressions, transforming
 * its master bitmap or truncating an entry. It is then loaded from a temporary file, handed to the
 * manager as an unchecked internal skin, swapped in and out under a SkinWatcher, or chosen as the
 * start skin. verifyUsable is the shared final check; it ends by closing the window, so each test
 * calls it last.
 */
#include "korvanelvariant.h"

#include "app/Unit1.h"
#include "app/skinfileloader.h"
#include "app/skinwatcher.h"

#include "controls/titlebarlayout.h"
#include "style/skinmanager.h"
#include "tools/inspect/scenedump.h"

#include <QJsonArray>

#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using Controls::TitleBarLayout;

namespace {

// Every BORDERSMASK rectangle moved far outside the 600 × 320 master bitmap.
QByteArray outsideTheMaster()
{
    return KorvanelVariant::options(
        "^BORDERSMASK=\\^\\d+\\^\\d+\\^\\d+\\^\\d+", "BORDERSMASK=^5000^5000^6000^6000");
}

QImage scaledTo(const QImage &master, QSize size)
{
    // QImage::scaled ignores the aspect ratio by default, so the result is exactly the requested
    // size, even 16384 × 1.
    return master.scaled(size);
}

} // namespace

class tst_HostileSkins : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void skinFiles_data();
    void skinFiles();
    void uncheckedSkinsKeepTheWindow_data();
    void uncheckedSkinsKeepTheWindow();
    void watchSwapsABadSkinInAndOut();
    void startSkin_data();
    void startSkin();

private:
    // The window at its size, its caption buttons in its title bar, its toolbar answering and
    // its close button closing it.
    void verifyUsable(TfrmStart &form, QSize outer);
};

// The form must already be shown. Afterwards it has been minimised, restored and closed, so
// nothing can be checked on it later.
void tst_HostileSkins::verifyUsable(TfrmStart &form, QSize outer)
{
    QCOMPARE(form.ui.frmStartClient->size(), QSize(1264, 766));
    QCOMPARE(form.size(), outer);
    const QRect available = form.screen()->availableGeometry();
    QVERIFY(form.geometry().top() >= available.top());

    // The inspector's dump tells where the caption buttons are, as a reviewer would read them.
    const QJsonArray buttons = Inspect::dumpScene(&form)
                                   .value(u"window"_s)
                                   .toObject()
                                   .value(u"captionButtons"_s)
                                   .toArray();
    // Exactly two caption buttons, minimise first and then close; no maximise button is expected.
    QCOMPARE(buttons.size(), 2);
    const auto rectOf = [](const QJsonValue &button) {
        const QJsonObject b = button.toObject();
        return QRect(
            b[u"x"_s].toInt(), b[u"y"_s].toInt(), b[u"width"_s].toInt(), b[u"height"_s].toInt());
    };
    QCOMPARE(buttons[0].toObject()[u"kind"_s].toString(), u"minimize"_s);
    QCOMPARE(buttons[1].toObject()[u"kind"_s].toString(), u"close"_s);
    const QRect minimize = rectOf(buttons[0]);
    const QRect close = rectOf(buttons[1]);
    // The title bar is taken as the full width by the top frame margin, in the same window
    // coordinates as the dumped rectangles.
    const QRect titleBar(0, 0, form.width(), form.frameMargins().top());
    QVERIFY(!close.isEmpty() && !minimize.isEmpty());
    QVERIFY2(titleBar.contains(close) && titleBar.contains(minimize),
        qPrintable(u"close %1,%2 minimise %3,%4"_s.arg(close.x())
                       .arg(close.y())
                       .arg(minimize.x())
                       .arg(minimize.y())));
    // A pair that does not overlap gives an empty intersection of width 0; a pair that does may
    // share at most TitleBarLayout::maxOverlap columns.
    QVERIFY((close & minimize).width() <= TitleBarLayout::maxOverlap);

    QTest::mouseClick(form.ui.sSpeedButton3, Qt::LeftButton);
    // Polled, as the page change need not have finished when the click returns.
    QTRY_COMPARE(form.ui.sPageControl1->activePage(), form.ui.sTabSheet2);

    QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, minimize.center());
    QTRY_VERIFY(form.isMinimized());
    // Restored and exposed again so the close click lands on a visible window.
    form.showNormal();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, close.center());
    QTRY_VERIFY(!form.isVisible());
}

void tst_HostileSkins::skinFiles_data()
{
    QTest::addColumn<QByteArray>("skin");
    // loads tells whether the file is accepted; a refused file reports through the manager's error
    // and an accepted one through its first warning.
    QTest::addColumn<bool>("loads");
    QTest::addColumn<QString>("says");

    QTest::newRow("state pictures outside the master")
        << outsideTheMaster() << false << u"lies outside the 600 × 320 master bitmap"_s;
    QTest::newRow("no FORM") << KorvanelVariant::options("^\\[FORM\\]", "[FORMX]") << false
                             << u"section [FORM] is missing"_s;
    QTest::newRow("no TOOLBAR") << KorvanelVariant::options("^\\[TOOLBAR\\]", "[TOOLBARX]") << false
                                << u"section [TOOLBAR] is missing"_s;
    QTest::newRow("1 × 1 master") << KorvanelVariant::master([](const QImage &m) {
        return scaledTo(m, { 1, 1 });
    }) << false << u"lies outside the 1 × 1 master bitmap"_s;
    QTest::newRow("16384 × 1 master") << KorvanelVariant::master([](const QImage &m) {
        return scaledTo(m, { 16384, 1 });
    }) << false << u"lies outside the 16384 × 1 master bitmap"_s;
    // From here on the rows show damage that only warns: the file still loads.
    QTest::newRow("pattern not in the container") << KorvanelVariant::options("^PATTERN=BG.JPG",
        "PATTERN=NOTHERE.JPG") << true << u"entry \"NOTHERE.JPG\" is not in the container"_s;
    QTest::newRow("background cut mid-scan") << KorvanelVariant::truncated("bg.jpg", 30000) << true
                                             << u"entry \"BG.JPG\" is not a readable picture"_s;
    QTest::newRow("grey-scale PNG master") << KorvanelVariant::master([](const QImage &m) {
        return m.convertToFormat(QImage::Format_Grayscale8);
    }) << true << u"has no magenta pixel"_s;
    QTest::newRow("no close button picture") << KorvanelVariant::options(
        "^BICONCLOSE=.*$", "") << true << u"section [GLOBALINFO], key BICONCLOSE is missing"_s;
    QTest::newRow("no TABBOTTOM") << KorvanelVariant::options("^\\[TABBOTTOM\\]", "[TABBOTTOMX]")
                                  << true << u"section [TABBOTTOM] is missing"_s;
}

void tst_HostileSkins::skinFiles()
{
    QFETCH(QByteArray, skin);
    QFETCH(bool, loads);
    QFETCH(QString, says);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"store.skin"_s);
    QVERIFY(KorvanelVariant::write(path, skin));
    TfrmStart form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    Style::SkinManager *manager = form.ui.sSkinManager1;

    // Returns whether the file became the active skin, which must match the row's loads value.
    QCOMPARE(App::loadSkinFile(manager, path, App::RefusedSkin::InternalSkinIsUsed), loads);
    QCOMPARE(manager->activeFile(), loads ? path : QString());
    // value(0) gives an empty string when there are no warnings, which contains no message, so a
    // missing warning fails the check.
    const QString told = loads ? manager->lastWarnings().value(0) : manager->lastError();
    QVERIFY2(told.contains(says), qPrintable(told));
    QVERIFY(loads || told.startsWith(path));
    // Accepted or refused, the window ends up two pixels wider and 32 taller than its 1264 × 766
    // client.
    verifyUsable(form, { 1266, 798 });
}

void tst_HostileSkins::uncheckedSkinsKeepTheWindow_data()
{
    QTest::addColumn<QByteArray>("skin");

    QTest::newRow("state pictures outside the master") << outsideTheMaster();
    // Either of the two original BORDERSMASK lines is replaced with a rectangle covering the full
    // 600 × 320 master.
    QTest::newRow("frame and title pictures as large as the master") << KorvanelVariant::options(
        "^BORDERSMASK=\\^0249\\^0010\\^0252\\^0013\\^0001\\^0001\\^0001\\^0001"
        "|^BORDERSMASK=\\^0214\\^0000\\^0238\\^0060\\^0010\\^0002\\^0010\\^0003",
        "BORDERSMASK=^0000^0000^0600^0320^0280^0060^0280^0060");
    QTest::newRow("caption pictures larger than the bar")
        << KorvanelVariant::options("^BICON(CLOSE|MIN)=.*$", "BICON\\1=@0000@0000@0600@0320@3@1");
    QTest::newRow("no caption pictures") << KorvanelVariant::options("^BICON(CLOSE|MIN)=.*$", "");
    QTest::newRow("placement off the bar")
        << KorvanelVariant::options({ { "^BITOP=0", "BITOP=5000" },
               { "^BIRIGHT=0", "BIRIGHT=5000" }, { "^BISPACE=-1", "BISPACE=-5000" } });
}

// A skin given to the manager as an internal one is not checked: the window still keeps its
// client size, a frame within bounds and working caption buttons.
void tst_HostileSkins::uncheckedSkinsKeepTheWindow()
{
    QFETCH(QByteArray, skin);
    TfrmStart form;
    form.ui.sSkinManager1->setInternalSkins(
        { { u"Korvanel (internal)"_s, Qt::black, 0, 0, skin } });
    QVERIFY(form.ui.sSkinManager1->isActive());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QMargins frame = form.frameMargins();
    // Each side of the frame stays within 16 pixels and the top within 16 plus 48, however large
    // the skin's pictures are.
    QVERIFY(frame.left() <= 16 && frame.right() <= 16 && frame.bottom() <= 16);
    QVERIFY(frame.top() <= 16 + 48);
    verifyUsable(form, QSize(1264, 766).grownBy(frame));
}

void tst_HostileSkins::watchSwapsABadSkinInAndOut()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"store.skin"_s);
    // A good variant that differs from the built-in skin only in COLOR, so loading it produces a
    // different skin.
    const QByteArray good = KorvanelVariant::options("^COLOR=8667136", "COLOR=255");
    QVERIFY(KorvanelVariant::write(path, good));
    TfrmStart form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    Style::SkinManager *manager = form.ui.sSkinManager1;
    QVERIFY(App::loadSkinFile(manager, path, App::RefusedSkin::InternalSkinIsUsed));
    App::SkinWatcher watcher(manager, path);
    QSignalSpy reloaded(&watcher, &App::SkinWatcher::reloaded);
    const Skin::SkinData *goodSkin = manager->skin();

    // Writing the refused variant makes the watcher reload once and report why; the manager keeps
    // the same skin object and the window keeps its size.
    QVERIFY(KorvanelVariant::write(path, outsideTheMaster()));
    QTRY_COMPARE_WITH_TIMEOUT(reloaded.size(), 1, 2000);
    QVERIFY(reloaded.last().at(0).toString().contains(u"lies outside the 600 × 320 master"_s));
    QCOMPARE(manager->skin(), goodSkin);
    QCOMPARE(form.size(), QSize(1266, 798));

    QVERIFY(KorvanelVariant::write(path, good));
    // At least two signals, since rewriting the file may be noticed more than once. An empty
    // message means the reload succeeded, and a new skin object is active.
    QTRY_VERIFY_WITH_TIMEOUT(reloaded.size() >= 2, 2000);
    QCOMPARE(reloaded.last().at(0).toString(), QString());
    QVERIFY(manager->skin() != goodSkin);
    verifyUsable(form, { 1266, 798 });
}

void tst_HostileSkins::startSkin_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("skin");
    QTest::addColumn<bool>("fileActive");

    QTest::newRow("no file") << QString() << QByteArray() << false;
    QTest::newRow("good file") << u"store.skin"_s
                               << KorvanelVariant::options("^COLOR=8667136", "COLOR=255") << true;
    QTest::newRow("file leaving tabs undrawn")
        << u"store.skin"_s << KorvanelVariant::options("^\\[TABBOTTOM\\]", "[TABBOTTOMX]") << true;
    QTest::newRow("refused file") << u"store.skin"_s
                                  << KorvanelVariant::options("^\\[FORM\\]", "[FORMX]") << false;
    QTest::newRow("missing file") << u"absent.skin"_s << QByteArray() << false;
}

// The internal skin is activated only when no skin file takes its place: a window given a good
// file never unpacks it, nor repaints for it first.
void tst_HostileSkins::startSkin()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, skin);
    QFETCH(bool, fileActive);
    QTemporaryDir dir;
    const QString path = file.isEmpty() ? QString() : dir.filePath(file);
    // An empty skin writes nothing, so the missing-file row names a path that does not exist.
    if (!skin.isEmpty())
        QVERIFY(KorvanelVariant::write(path, skin));
    const QString internalName = App::internalSkins().constFirst().name;
    {
        Style::SkinManager manager;
        manager.setSkinName(internalName);
        QSignalSpy changes(&manager, &Style::SkinManager::skinChanged);
        App::activateStartSkin(&manager, path);
        QCOMPARE(changes.size(), 1);
        QVERIFY(manager.isActive());
        QCOMPARE(manager.activeFile(), fileActive ? path : QString());
    }
    TfrmStart form(nullptr, TfrmStart::Look::Skinned, path);
    Style::SkinManager *manager = form.ui.sSkinManager1;
    QVERIFY(manager->isActive());
    QCOMPARE(manager->activeFile(), fileActive ? path : QString());
    // The internal skin list stays empty exactly when the file took the internal skin's place.
    QCOMPARE(manager->internalSkins().isEmpty(), fileActive);
}

QTEST_MAIN(tst_HostileSkins)
#include "tst_hostileskins.moc"
