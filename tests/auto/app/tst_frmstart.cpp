/*
 * Tests the start window under a manual animation clock, so page-change fades can be stepped
 * exactly instead of waited for. init registers a fresh ManualClock as the global animation clock
 * before it builds and shows the form, and cleanup tears the two down in the reverse order.
 * Helpers click speed buttons by object name, move the real cursor and send clicks through the
 * window, grab the inventory tab strip, and end a fade by advancing the clock and flushing
 * deferred deletes. The tests check the window's layout and components, toolbar faces and page
 * switching, fades overlapped by clicks, the fallback to Qt's own look when the skin fails, and
 * how tabs paint under the pointer.
 */
#include "app/Unit1.h"
#include "app/startup.h"

#include "controls/animation.h"
#include "controls/animationcover.h"
#include "controls/picturefile.h"
#include "style/animationclock.h"
#include "style/manualclock.h"

#include <QCursor>
#include <QScreen>
#include <QStyleOptionButton>
#include <QTest>

using namespace Qt::StringLiterals;

class tst_FrmStart : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void startsOnTheInventoryPage();
    void windowSettings();
    void components();
    void toolbarFaces_data();
    void toolbarFaces();
    void screenButtons_data();
    void screenButtons();
    void freezeThenSelectThenFade();
    void clickDuringAFade();
    void buttonsThatDoNothing_data();
    void buttonsThatDoNothing();
    void badgeIsNeitherBlendedNorGrayed();
    void brokenSkinLeavesAUsableWindow();
    void inventoryAsLaidOut();
    void tabsSwitchPageAndSection_data();
    void tabsSwitchPageAndSection();
    void hotTabFollowsThePointer();
    void activeOverhangKeptOnBothNeighbours();

private:
    void click(const char *button);
    void pointAt(QWidget *widget, QPoint pos);
    void clickAt(QWidget *widget, QPoint pos);
    QImage tabStrip() const;
    void finishFade();
    int coverCount() const;

    // Owned by the fixture and registered as the global animation clock while a form exists; it
    // has to outlive the form so that no animation reads a freed clock.
    std::unique_ptr<Style::ManualClock> m_clock;
    std::unique_ptr<TfrmStart> m_form;
};

void tst_FrmStart::init()
{
    m_clock = std::make_unique<Style::ManualClock>();
    // Registered before the form is built, so every animation the form starts from its first paint
    // runs on this clock.
    Style::AnimationClock::setInstance(m_clock.get());
    m_form = std::make_unique<TfrmStart>();
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
}

void tst_FrmStart::cleanup()
{
    // The form goes first while the clock is still registered, and the clock is unregistered
    // before it is freed, so no stale pointer stays registered.
    m_form.reset();
    Style::AnimationClock::setInstance(nullptr);
    m_clock.reset();
}

void tst_FrmStart::click(const char *button)
{
    auto *widget = m_form->findChild<Controls::SpeedButton *>(QLatin1String(button));
    // A failed QVERIFY here returns only from this helper, but the test is already marked as
    // failed.
    QVERIFY(widget);
    QTest::mouseClick(widget, Qt::LeftButton);
}

void tst_FrmStart::finishFade()
{
    // 100 is the skin manager's page-change time, so one step ends any fade that started at the
    // current clock time.
    m_clock->advance(100);
    // The finished cover goes through deferred deletion, so coverCount only drops to zero after
    // these events are delivered.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

int tst_FrmStart::coverCount() const
{
    // findChildren searches recursively, so this counts covers anywhere under the form, not just
    // its direct children.
    return int(m_form->findChildren<Controls::AnimationCover *>().size());
}

void tst_FrmStart::startsOnTheInventoryPage()
{
    const auto &ui = m_form->ui;
    // The inventory sheet is the third of the three pages, so the form opens on index 2 rather
    // than on the first page.
    QCOMPARE(ui.sPageControl1->activePage(), ui.sTabSheet6);
    QCOMPARE(ui.sPageControl1->pageCount(), 3);
    QCOMPARE(ui.sPageControl1->pages(),
        (QList<Controls::TabSheet *> { ui.sTabSheet1, ui.sTabSheet2, ui.sTabSheet6 }));
    QVERIFY(ui.sTabSheet6->isVisible());
    QVERIFY(!ui.sTabSheet1->isVisible());
    QVERIFY(ui.sSkinManager1->isActive());
    QCOMPARE(ui.sSkinManager1->lastError(), QString());
}

void tst_FrmStart::windowSettings()
{
    QCOMPARE(m_form->objectName(), u"frmStart"_s);
    QCOMPARE(m_form->windowTitle(), u"tamo"_s);
    // The skin draws its frame inside the window: the client keeps 1264 × 766 and the outer size
    // grows by the frame margins, with the client widget offset by the left and top margins.
    QCOMPARE(m_form->clientSize(), QSize(1264, 766));
    const QMargins frame = m_form->frameMargins();
    QCOMPARE(m_form->size(), QSize(1264, 766).grownBy(frame));
    QCOMPARE(m_form->ui.frmStartClient->geometry(),
        QRect(QPoint(frame.left(), frame.top()), QSize(1264, 766)));
    // A title bar that is taller than the side border shows that the skinned frame, not just a
    // border, is in place.
    QVERIFY(frame.top() > frame.left());
    // Equal minimum and maximum sizes mean the window cannot be resized, which matches the missing
    // maximise hint.
    QCOMPARE(m_form->minimumSize(), m_form->maximumSize());
    QVERIFY(m_form->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!m_form->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    QCOMPARE(m_form->color(), QColor(0x34, 0xA2, 0xEB));
    QCOMPARE(QFontInfo(m_form->font()).pixelSize(), 13);
    // Centred, but on a screen smaller than the window its title bar stays on screen.
    const QRect available = m_form->screen()->availableGeometry();
    // The expected position centres the frame on the available area and then clamps left and top.
    // For example, an 1266 × 798 frame centred in a 720-high area would start about 39 px above
    // it, so the top is clamped to the area's top.
    QRect centred(QPoint(), m_form->frameGeometry().size());
    centred.moveCenter(available.center());
    const QPoint expected(
        std::max(centred.left(), available.left()), std::max(centred.top(), available.top()));
    // Up to two pixels of slack allow for centring rounding when the sizes differ by an odd
    // amount.
    QVERIFY((m_form->frameGeometry().topLeft() - expected).manhattanLength() <= 2);
}

void tst_FrmStart::components()
{
    const auto &ui = m_form->ui;
    QCOMPARE(ui.sSkinManager1->skinName(), u"Korvanel (internal)"_s);
    QCOMPARE(ui.sSkinManager1->internalSkins().size(), 1);
    QCOMPARE(ui.sSkinManager1->internalSkins().first().name, u"Korvanel (internal)"_s);
    QVERIFY(ui.sSkinManager1->blendOnMoving());
    QCOMPARE(ui.sSkinManager1->pageChangeTime(), 100);
    QCOMPARE(ui.sSkinProvider1->skinSection(), u"FORM"_s);
    QVERIFY(ui.sSkinProvider1->screenSnap());
    QCOMPARE(ui.sImageList1->count(), 5);
    for (int i = 0; i < 5; ++i) {
        // Each picture is twice the cell size in both dimensions.
        QCOMPARE(ui.sImageList1->picture(i).size(), QSize(196, 148));
        QCOMPARE(ui.sImageList1->cell(i).size(), QSize(98, 74));
    }
}

void tst_FrmStart::toolbarFaces_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("imageIndex");
    QTest::addColumn<QString>("caption");

    // Each upper toolbar button is paired with the lower button that shares its face, so both rows
    // of a pair expect the same position, image and caption. For example, 2 and 21 both expect
    // left 390, image 3 and no caption.
    for (const auto &[top, lower] : { std::pair { 1, 20 }, std::pair { 2, 21 }, std::pair { 3, 22 },
             std::pair { 4, 23 }, std::pair { 6, 25 }, std::pair { 7, 26 } }) {
        // Neighbouring lefts are 118 apart while each button is 120 wide, so adjacent faces
        // overlap by two pixels.
        static const QHash<int, std::tuple<int, int, QString>> faces = {
            { 1, { 272, -1, u"LOG OUT"_s } },
            { 2, { 390, 3, QString() } },
            { 3, { 508, 2, QString() } },
            { 4, { 626, 0, QString() } },
            { 6, { 744, 1, QString() } },
            { 7, { 862, 4, QString() } },
        };
        const auto [left, image, caption] = faces.value(top);
        for (const int number : { top, lower }) {
            const QString name = u"sSpeedButton%1"_s.arg(number);
            QTest::newRow(qPrintable(name)) << name << left << image << caption;
        }
    }
}

void tst_FrmStart::toolbarFaces()
{
    QFETCH(QString, button);
    QFETCH(int, left);
    QFETCH(int, imageIndex);
    QFETCH(QString, caption);
    auto *widget = m_form->findChild<Controls::SpeedButton *>(button);
    QVERIFY(widget);
    QCOMPARE(widget->geometry(), QRect(left, 0, 120, 72));
    QCOMPARE(widget->imageIndex(), imageIndex);
    QCOMPARE(widget->text(), caption);
    QCOMPARE(widget->skinSection(), u"TOOLBUTTON"_s);
    // An image index of -1 marks the caption-only LOG OUT face, which has no image list attached.
    QCOMPARE(widget->imageList(), imageIndex < 0 ? nullptr : m_form->ui.sImageList1);
}

void tst_FrmStart::screenButtons_data()
{
    QTest::addColumn<QList<QByteArray>>("clicks");
    QTest::addColumn<int>("page");

    // Page -1 means no page is active: logging out hides all three sheets.
    QTest::newRow("log out") << QList<QByteArray> { "sSpeedButton1" } << -1;
    QTest::newRow("sale") << QList<QByteArray> { "sSpeedButton2" } << 0;
    QTest::newRow("dashboard") << QList<QByteArray> { "sSpeedButton3" } << 1;
    QTest::newRow("inventory, already shown") << QList<QByteArray> { "sSpeedButton4" } << 2;
    QTest::newRow("dashboard twice") << QList<QByteArray> { "sSpeedButton3", "sSpeedButton3" } << 1;
    QTest::newRow("log out, then sale")
        << QList<QByteArray> { "sSpeedButton1", "sSpeedButton2" } << 0;
    QTest::newRow("log out twice") << QList<QByteArray> { "sSpeedButton1", "sSpeedButton1" } << -1;
}

void tst_FrmStart::screenButtons()
{
    QFETCH(QList<QByteArray>, clicks);
    QFETCH(int, page);
    // Every click must raise exactly one cover, and that cover must be gone once the fade ends,
    // before the next click is sent.
    for (const QByteArray &button : clicks) {
        click(button.constData());
        // Every click fades, even when the page stays.
        QCOMPARE(coverCount(), 1);
        finishFade();
        QCOMPARE(coverCount(), 0);
    }
    const auto &ui = m_form->ui;
    QCOMPARE(ui.sPageControl1->activePageIndex(), page);
    const QList<Controls::TabSheet *> pages = ui.sPageControl1->pages();
    // With page -1 the comparison is false for every index, so no sheet may be visible.
    for (int i = 0; i < pages.size(); ++i)
        QCOMPARE(pages[i]->isVisible(), i == page);
    // The two panels outside the page control stay shown whatever page the buttons pick.
    QVERIFY(ui.sPanel1->isVisible());
    QVERIFY(ui.sPanel27->isVisible());
}

void tst_FrmStart::freezeThenSelectThenFade()
{
    auto *host = m_form->ui.sPageControl1;
    // Captured before the click, so the frozen cover can be compared with the page as it looked
    // before it changed.
    const QImage before = Controls::pictureOnScreen(host);
    click("sSpeedButton1");
    // Frozen: the cover shows the old picture while the page is already gone beneath it.
    Controls::AnimationCover *cover = Controls::coverOf(host);
    QVERIFY(cover);
    QVERIFY(cover->isFading());
    QCOMPARE(host->activePage(), nullptr);
    QCOMPARE(cover->currentPicture().convertToFormat(QImage::Format_RGB32),
        before.convertToFormat(QImage::Format_RGB32));
    // 50 of the 100 ms page-change time is half the fade, where the cover's opacity must be 0.5 to
    // within 0.01.
    m_clock->advance(50);
    QVERIFY(Controls::coverOf(host));
    QVERIFY(qAbs(cover->opacity() - 0.5) < 0.01);
    finishFade();
    QCOMPARE(Controls::coverOf(host), nullptr);
}

void tst_FrmStart::clickDuringAFade()
{
    auto *host = m_form->ui.sPageControl1;
    click("sSpeedButton3");
    // Each later click lands while the previous fade is still running, 50 and then 30 ms in.
    m_clock->advance(50);
    click("sSpeedButton1");
    m_clock->advance(30);
    click("sSpeedButton2");
    // Overlapping clicks still leave one cover, and the page follows the last click at once.
    QCOMPARE(coverCount(), 1);
    QCOMPARE(host->activePageIndex(), 0);
    finishFade();
    QCOMPARE(coverCount(), 0);
    QCOMPARE(host->activePageIndex(), 0);
    QVERIFY(m_form->ui.sTabSheet1->isVisible());
    // Not frozen: the window shows what the host paints now.
    const QRect onWindow(host->mapTo(m_form.get(), QPoint()), host->size());
    QCOMPARE(m_form->grab(onWindow).toImage().convertToFormat(QImage::Format_RGB32),
        Controls::pictureOnScreen(host).convertToFormat(QImage::Format_RGB32));
}

void tst_FrmStart::buttonsThatDoNothing_data()
{
    QTest::addColumn<QString>("button");
    // The list covers the two disabled badges and the image faces without a page action; none of
    // them may start a fade or leave the inventory page.
    for (const int number : { 5, 6, 7, 20, 21, 22, 23, 24, 25, 26 }) {
        const QString name = u"sSpeedButton%1"_s.arg(number);
        QTest::newRow(qPrintable(name)) << name;
    }
}

void tst_FrmStart::buttonsThatDoNothing()
{
    QFETCH(QString, button);
    click(button.toLatin1().constData());
    QCOMPARE(coverCount(), 0);
    QCOMPARE(m_form->ui.sPageControl1->activePage(), m_form->ui.sTabSheet6);
}

void tst_FrmStart::badgeIsNeitherBlendedNorGrayed()
{
    // Enabling the badge must leave its grab unchanged, which means the disabled state is drawn
    // neither blended nor grayed. The badge is disabled again so the form keeps its first state.
    for (auto *badge : { m_form->ui.sSpeedButton5, m_form->ui.sSpeedButton24 }) {
        QVERIFY(!badge->isEnabled());
        QCOMPARE(badge->text(), u"A KORVANEL"_s);
        QCOMPARE(Controls::pictureFileSize(badge->glyphFile()), QSize(32, 32));
        const QImage disabled = badge->grab().toImage();
        badge->setEnabled(true);
        QCOMPARE(badge->grab().toImage(), disabled);
        badge->setEnabled(false);
    }
}

// The window keeps working in Qt's own look, with the window system's frame to move and close
// it by, and says why in the log.
void tst_FrmStart::brokenSkinLeavesAUsableWindow()
{
    auto &ui = m_form->ui;
    // The expected warning is registered before the call that logs it; if it were not, the warning
    // would be printed and QTest would report that the expected message never came.
    QTest::ignoreMessage(QtWarningMsg,
        "cannot activate skin \"Korvanel (internal)\": Loaded data is not a packed skin file");
    // Replacing the only internal skin with bytes that are not a packed skin makes the manager
    // drop its active skin.
    ui.sSkinManager1->setInternalSkins(
        { { u"Korvanel (internal)"_s, Qt::black, 0, 0, QByteArray("not a skin") } });
    QVERIFY(!ui.sSkinManager1->isActive());
    QVERIFY(!m_form->hasSkinnedFrame());
    QVERIFY(!m_form->windowFlags().testFlag(Qt::FramelessWindowHint));
    // With the system's frame, the client sits at the origin instead of being offset by skinned
    // frame margins.
    QCOMPARE(m_form->ui.frmStartClient->geometry(), QRect(QPoint(), QSize(1264, 766)));
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));

    click("sSpeedButton3");
    finishFade();
    QCOMPARE(ui.sPageControl1->activePage(), ui.sTabSheet2);
    const QImage shot = m_form->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Every pixel of the whole window is checked. The mask drops alpha so only the RGB value is
    // compared with magenta.
    for (int y = 0; y < shot.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(shot.constScanLine(y));
        for (int x = 0; x < shot.width(); ++x)
            QVERIFY2((row[x] & 0xFFFFFF) != 0xFF00FF, "the painter's marker colour shows");
    }
    // The window takes the palette's background, and its controls draw a look of their own on
    // it where a plain window's would: the style's outlines and indicators.
    const QRgb background = m_form->palette().window().color().rgb() & 0xFFFFFF;
    QCOMPARE(
        shot.pixel(ui.sPageControl1->mapTo(m_form.get(), QPoint(700, 400))) & 0xFFFFFF, background);
    // Counts the pixels in the inclusive area of the control's own grab whose RGB differs from the
    // window background.
    const auto drawnIn = [background](QWidget *control, const QRect &area) {
        const QImage look = control->grab().toImage();
        int drawn = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x)
                drawn += (look.pixel(x, y) & 0xFFFFFF) != background;
        }
        return drawn;
    };
    for (QWidget *framed : std::initializer_list<QWidget *> { ui.sButton1, ui.sComboEdit1 }) {
        // A one-pixel row along the top, two pixels in from each end so rounded corners are
        // excluded. Every pixel in it must be drawn: for a 100-wide button, all 96 pixels from x 2
        // to 97.
        const QRect topEdge(2, 0, framed->width() - 4, 1);
        QVERIFY2(drawnIn(framed, topEdge) == topEdge.width(), qPrintable(framed->objectName()));
    }
    for (QAbstractButton *box :
        std::initializer_list<QAbstractButton *> { ui.sCheckBox1, ui.sRadioButton1 }) {
        QStyleOptionButton option;
        option.initFrom(box);
        const QRect glyph = box->style()->subElementRect(
            box == ui.sCheckBox1 ? QStyle::SE_CheckBoxIndicator : QStyle::SE_RadioButtonIndicator,
            &option, box);
        // More drawn pixels than one row of the indicator rectangle show that a glyph is painted
        // there, not just an edge.
        QVERIFY2(drawnIn(box, glyph) > glyph.width(), qPrintable(box->objectName()));
    }
}

void tst_FrmStart::pointAt(QWidget *widget, QPoint pos)
{
    // The tab handler reads where the pointer really is, as the user's would.
    const QPoint inWindow = widget->mapTo(m_form.get(), pos);
    // The real cursor is moved as well as the event, so code that queries the cursor position sees
    // the same point.
    QCursor::setPos(m_form->mapToGlobal(inWindow));
    QTest::mouseMove(m_form->windowHandle(), inWindow);
}

// Through the window, as a user's click: it reaches whatever lies at that point.
void tst_FrmStart::clickAt(QWidget *widget, QPoint pos)
{
    pointAt(widget, pos);
    QTest::mouseClick(m_form->windowHandle(), Qt::LeftButton, {}, widget->mapTo(m_form.get(), pos));
}

QImage tst_FrmStart::tabStrip() const
{
    // Converted to RGB32 so grabs can be compared and copied pixel by pixel without format
    // differences.
    return m_form->ui.sPageControl3->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

void tst_FrmStart::inventoryAsLaidOut()
{
    const auto &ui = m_form->ui;
    QVERIFY(ui.sPageControl3->ownerDraw());
    QCOMPARE(ui.sPageControl3->activePageIndex(), 0);
    QCOMPARE(ui.sPageControl3->skinSection(), u"PAGEL"_s);
    QCOMPARE(ui.sPageControl3->tabs().size(), 4);
    QCOMPARE(ui.sEdit2->text(), u"sEdit2"_s);
    QVERIFY(ui.sComboEdit4->text().isEmpty());
    QVERIFY(ui.sComboEdit5->text().isEmpty());
    QCOMPARE(ui.sSpinEdit2->value(), 0);
    QCOMPARE(ui.sComboEdit4BoundLabel->text(), u"Sales rating code"_s);
    QCOMPARE(ui.sComboEdit4BoundLabel->buddy(), ui.sComboEdit4);
    QCOMPARE(ui.sButton4->skinSection(), u"BUTTON_GREEN"_s);
    QCOMPARE(ui.sButton5->skinSection(), u"BUTTON_RED"_s);
}

void tst_FrmStart::tabsSwitchPageAndSection_data()
{
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<QString>("section");
    // The first tab uses section PAGEL and every other tab uses PANEL, so the last row moves away
    // and back to check that PAGEL returns.
    QTest::newRow("second tab") << QList<int> { 1 } << u"PANEL"_s;
    QTest::newRow("last tab") << QList<int> { 3 } << u"PANEL"_s;
    QTest::newRow("away and back to the first") << QList<int> { 2, 0 } << u"PAGEL"_s;
}

void tst_FrmStart::tabsSwitchPageAndSection()
{
    QFETCH(QList<int>, clicks);
    QFETCH(QString, section);
    Controls::PageControl *control = m_form->ui.sPageControl3;
    for (const int tab : clicks)
        clickAt(control, control->tabs().at(tab).rect.center());
    QCOMPARE(control->activePageIndex(), clicks.last());
    QCOMPARE(control->skinSection(), section);
    // Ctrl+Tab walks on to the next page, and the section follows it too.
    m_form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    control->setFocus();
    QVERIFY(control->hasFocus());
    QTest::keyClick(m_form->windowHandle(), Qt::Key_Tab, Qt::ControlModifier);
    // Ctrl+Tab wraps around: after the last of the four tabs it goes to index 0, and the section
    // switches back to PAGEL.
    QCOMPARE(control->activePageIndex(), (clicks.last() + 1) % 4);
    QCOMPARE(control->skinSection(), control->activePageIndex() == 0 ? u"PAGEL"_s : u"PANEL"_s);
}

void tst_FrmStart::hotTabFollowsThePointer()
{
    Controls::PageControl *control = m_form->ui.sPageControl3;
    const QRect tab = control->tabs().at(2).rect;
    // The pointer is parked inside the control at a point that is not on a tab, so the strip shows
    // no hot tab.
    pointAt(control, QPoint(400, 200));
    const QImage before = tabStrip();
    pointAt(control, tab.center());
    const QImage hot = tabStrip();
    bool changed = false;
    for (int y = 0; y < hot.height(); ++y) {
        for (int x = 0; x < hot.width(); ++x) {
            if (hot.pixel(x, y) == before.pixel(x, y))
                continue;
            changed = true;
            // A changed pixel may lie only within the hot tab's rectangle grown seven pixels
            // upward.
            QVERIFY2(tab.adjusted(0, -7, 0, 0).contains(x, y),
                qPrintable(u"pixel %1,%2 outside the hot tab changed"_s.arg(x).arg(y)));
        }
    }
    QVERIFY(changed);
    pointAt(control, QPoint(400, 200));
    // Moving the pointer away must restore the strip exactly, so nothing of the hot look remains.
    QCOMPARE(tabStrip(), before);
}

void tst_FrmStart::activeOverhangKeptOnBothNeighbours()
{
    Controls::PageControl *control = m_form->ui.sPageControl3;
    // Tab 1 is made active, so tabs 0 and 2 are its neighbours on both sides.
    clickAt(control, control->tabs().at(1).rect.center());
    pointAt(control, QPoint(400, 200));
    const QImage rest = tabStrip();
    const QRect left = control->tabs().at(0).rect;
    const QRect right = control->tabs().at(2).rect;
    for (const QRect &neighbour : { left, right }) {
        pointAt(control, neighbour.center());
        const QImage hot = tabStrip();
        QVERIFY(hot != rest);
        // The columns next to the active tab must not change under hover: the six rightmost
        // columns of the left neighbour and the seven leftmost columns of the right one.
        const QRect kept = neighbour == left
            ? QRect(neighbour.right() - 5, neighbour.top(), 6, neighbour.height())
            : QRect(neighbour.left(), neighbour.top(), 7, neighbour.height());
        QCOMPARE(hot.copy(kept), rest.copy(kept));
    }
}

int main(int argc, char *argv[])
{
    // This runs before the QApplication exists, which is why main is written out instead of using
    // QTEST_MAIN.
    App::prepareApplication();
    QApplication application(argc, argv);
    tst_FrmStart test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_frmstart.moc"
