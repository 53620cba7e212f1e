/*
 * Checks the window skin provider on a fixed-size form with a 300 × 200 client area. It covers the
 * frame and title bar taken from the test skin, the picture the provider paints, where opaque
 * controls cut into that picture, and how title buttons and title-bar drags are handled. init
 * builds the form, attaches the provider and client, activates the skin and turns on blending
 * while moving, then shows the window at (200, 150). send synthesises mouse input and delivers it
 * straight to the form in window coordinates, so no real pointer is involved. cleanup destroys the
 * form before the manager.
 */
#include "testskin.h"

#include "controls/form.h"
#include "controls/formclient.h"
#include "controls/windowskinprovider.h"
#include "style/skinstyle.h"

#include <QApplication>
#include <QFrame>
#include <QMouseEvent>
#include <QScreen>
#include <QTest>

using namespace Qt::StringLiterals;
using Controls::TitleBarLayout;

class tst_WindowSkinProvider : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void frameFromTheSkin();
    void windowPicture();
    void controlsOverThePicture_data();
    void controlsOverThePicture();
    void titleButtons_data();
    void titleButtons();
    void dragMovesBlendsAndSnaps_data();
    void dragMovesBlendsAndSnaps();
    void smallMovesDoNotDrag();

private:
    // Moves carry NoButton while press and release carry the left button. buttons gives what is
    // held after the event, so a release passes NoButton.
    void send(QEvent::Type type, QPoint pos, Qt::MouseButtons buttons);

    std::unique_ptr<Style::SkinManager> m_manager;
    std::unique_ptr<Controls::Form> m_form;
    Controls::WindowSkinProvider *m_provider = nullptr;
    Controls::FormClient *m_client = nullptr;
};

void tst_WindowSkinProvider::init()
{
    m_manager = std::make_unique<Style::SkinManager>();
    m_form = std::make_unique<Controls::Form>();
    m_form->setWindowTitle(u"tamo"_s);
    m_form->setClientSize({ 300, 200 });
    m_form->setResizable(false);
    m_form->setMaximizeBox(false);
    m_provider = new Controls::WindowSkinProvider(m_form.get());
    m_provider->setScreenSnap(true);
    m_client = new Controls::FormClient(m_form.get());
    TestSkin::activate(*m_manager);
    m_manager->setBlendOnMoving(true);
    m_form->move(200, 150);
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
}

void tst_WindowSkinProvider::cleanup()
{
    m_form.reset();
    m_manager.reset();
}

void tst_WindowSkinProvider::send(QEvent::Type type, QPoint pos, Qt::MouseButtons buttons)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, pos, m_form->mapToGlobal(pos), button, buttons, {});
    QApplication::sendEvent(m_form.get(), &event);
}

void tst_WindowSkinProvider::frameFromTheSkin()
{
    // The frame is 1 pixel on three sides and 1 plus the title height on top. With the client at y
    // 21, the size is 300 + 1 + 1 by 200 + 21 + 1 = 302 × 222. Not being resizable shows as equal
    // minimum and maximum sizes.
    QCOMPARE(m_form->frameMargins(), QMargins(1, 1 + TestSkin::titleHeight, 1, 1));
    QCOMPARE(m_provider->clientOffset(), QPoint(1, 21));
    QCOMPARE(m_form->size(), QSize(302, 222));
    QCOMPARE(m_form->minimumSize(), m_form->maximumSize());
    QCOMPARE(m_client->geometry(), QRect(1, 21, 300, 200));
}

void tst_WindowSkinProvider::windowPicture()
{
    const QImage picture = m_provider->windowPicture();
    QCOMPARE(picture.size(), m_form->size());
    // Opposite corners (0, 0) and (301, 221) are frame, and (150, 120) lies inside the client.
    QCOMPARE(picture.pixel(0, 0), TestSkin::frameColor);
    QCOMPARE(picture.pixel(301, 221), TestSkin::frameColor);
    QCOMPARE(picture.pixel(150, 120), TestSkin::formColor);
    // The title bar, left of its buttons and below the caption's text.
    QCOMPARE(picture.pixel(250, 19), TestSkin::titleColor);
    const TitleBarLayout layout = m_provider->titleBarLayout();
    // Close ends at column 300, the client's last. Minimize ends at column 291, sharing that
    // column with close.
    QCOMPARE(layout.buttonRect(TitleBarLayout::Close), QRect(291, 1, 10, 10));
    QCOMPARE(layout.buttonRect(TitleBarLayout::Minimize), QRect(284, 1, 8, 10));
    QVERIFY(layout.buttonRect(TitleBarLayout::Maximize).isEmpty());
}

// The window leaves out its picture where an opaque control is drawn over it; all around it,
// and wherever the control's parent clips it, the picture still shows. Points are the window's;
// the client lies at (1, 21) and reaches (300, 220).
void tst_WindowSkinProvider::controlsOverThePicture_data()
{
    using Points = QList<QPoint>;
    // The first control, at (20, 30) in client coordinates, covers (21, 51) to (220, 170) in the
    // window, and the pixel just left of or below it is form. The second would reach (450, 420),
    // but the client clips it at (300, 220), so the frame points (301, 150) and (200, 221) keep
    // their colour.
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<Points>("onControl");
    QTest::addColumn<Points>("onForm");
    QTest::addColumn<Points>("onFrame");

    QTest::newRow("inside the client")
        << QRect(20, 30, 200, 120) << Points { { 21, 51 }, { 220, 170 } }
        << Points { { 20, 51 }, { 221, 170 }, { 120, 171 } } << Points { { 0, 100 }, { 150, 221 } };
    QTest::newRow("reaching past the client")
        << QRect(150, 100, 300, 300) << Points { { 151, 121 }, { 300, 220 } }
        << Points { { 150, 121 }, { 151, 120 } } << Points { { 301, 150 }, { 200, 221 } };
}

void tst_WindowSkinProvider::controlsOverThePicture()
{
    QFETCH(QRect, geometry);
    QFETCH(QList<QPoint>, onControl);
    QFETCH(QList<QPoint>, onForm);
    QFETCH(QList<QPoint>, onFrame);
    // The style is declared before the frame, so the frame is destroyed first and never outlives
    // it.
    Style::SkinStyle style(m_manager.get());
    QFrame control(m_client);
    // The skinSection property names the EDIT section, and the expected fill over the control is
    // opaque white.
    control.setProperty("skinSection", u"EDIT"_s);
    control.setStyle(&style);
    control.setGeometry(geometry);
    control.show();
    const QImage shown = m_form->grab().toImage();
    // Returns the first mismatching pixel's colour and position, or an empty string. A failing
    // QCOMPARE therefore prints where the picture went wrong.
    const auto check = [&shown](const QList<QPoint> &points, QRgb expected) {
        for (const QPoint point : points) {
            if (shown.pixel(point) != expected)
                return u"%1 at %2, %3"_s.arg(QColor(shown.pixel(point)).name())
                    .arg(point.x())
                    .arg(point.y());
        }
        return QString();
    };
    QCOMPARE(check(onControl, 0xFFFFFFFF), QString());
    QCOMPARE(check(onForm, TestSkin::formColor), QString());
    QCOMPARE(check(onFrame, TestSkin::frameColor), QString());
}

void tst_WindowSkinProvider::titleButtons_data()
{
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<QPoint>("release");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<bool>("minimized");

    // (296, 5) falls inside close (columns 291–300) and (287, 5) inside minimize (284–291). A
    // press on close that is released elsewhere closes nothing.
    QTest::newRow("close") << QPoint(296, 5) << QPoint(296, 5) << false << false;
    QTest::newRow("close, released elsewhere") << QPoint(296, 5) << QPoint(100, 5) << true << false;
    QTest::newRow("minimise") << QPoint(287, 5) << QPoint(287, 5) << true << true;
}

void tst_WindowSkinProvider::titleButtons()
{
    QFETCH(QPoint, press);
    QFETCH(QPoint, release);
    QFETCH(bool, visible);
    QFETCH(bool, minimized);
    // Hover, press and release run in order, and the button state is checked after each. In every
    // row the button returns to Normal after the release.
    send(QEvent::MouseMove, press, Qt::NoButton);
    const auto button = m_provider->titleBarLayout().buttonAt(press);
    QCOMPARE(m_provider->buttonState(button), Skin::State::Hot);
    send(QEvent::MouseButtonPress, press, Qt::LeftButton);
    QCOMPARE(m_provider->buttonState(button), Skin::State::Active);
    send(QEvent::MouseButtonRelease, release, Qt::NoButton);
    QCOMPARE(m_form->isVisible(), visible);
    QCOMPARE(m_form->isMinimized(), minimized);
    QCOMPARE(m_provider->buttonState(button), Skin::State::Normal);
}

void tst_WindowSkinProvider::dragMovesBlendsAndSnaps_data()
{
    QTest::addColumn<QPoint>("by");
    QTest::addColumn<bool>("snaps");

    QTest::newRow("free") << QPoint(40, 30) << false;
    QTest::newRow("to the left edge") << QPoint(-195, 30) << true;
}

void tst_WindowSkinProvider::dragMovesBlendsAndSnaps()
{
    QFETCH(QPoint, by);
    QFETCH(bool, snaps);
    const QPoint start = m_form->pos();
    const QPoint grip(100, 10);
    // The press lands on the title bar at (100, 10), left of the buttons, followed by one move by
    // the row's offset.
    send(QEvent::MouseButtonPress, grip, Qt::LeftButton);
    send(QEvent::MouseMove, grip + by, Qt::LeftButton);
    QVERIFY(m_provider->isMoving());
    // Opacity during the drag is the manager's 0–255 blend value scaled to the range 0–1.
    QCOMPARE(m_form->windowOpacity(), m_manager->blendOnMovingValue() / 255.0);
    const QRect area = m_form->screen()->availableGeometry();
    // From x 200, an offset of -195 brings the form's left to x 5. With snapping on, it must land
    // on the available area's left edge while y still follows the drag.
    const QPoint expected = snaps ? QPoint(area.left(), start.y() + by.y()) : start + by;
    QCOMPARE(m_form->pos(), expected);
    send(QEvent::MouseButtonRelease, grip + by, Qt::NoButton);
    QVERIFY(!m_provider->isMoving());
    // The release ends the move and restores full opacity.
    QCOMPARE(m_form->windowOpacity(), 1.0);
}

void tst_WindowSkinProvider::smallMovesDoNotDrag()
{
    const QPoint start = m_form->pos();
    send(QEvent::MouseButtonPress, { 100, 10 }, Qt::LeftButton);
    // A one-pixel move after the press is too small to start a drag, so the form neither enters
    // the moving state nor moves.
    send(QEvent::MouseMove, { 101, 10 }, Qt::LeftButton);
    QVERIFY(!m_provider->isMoving());
    QCOMPARE(m_form->pos(), start);
    send(QEvent::MouseButtonRelease, { 101, 10 }, Qt::NoButton);
}

QTEST_MAIN(tst_WindowSkinProvider)
#include "tst_windowskinprovider.moc"
