// tamo-monkey SEED EVENTS: drives tamo's real window with random input from a fixed seed —
// pointer moves, clicks, drags, wheel turns and keys over every screen, with a bias towards
// the controls that do something (screen buttons, tabs, edit buttons, title bars). It fails when
// the window stops answering for 10 s; a crash or a sanitizer report fails the process itself.

#include "app/Unit1.h"
#include "app/environment.h"
#include "app/startup.h"

#include "controls/pagecontrol.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCursor>
#include <QLineEdit>
#include <QTest>
#include <QWindow>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <thread>

namespace {

constexpr auto stallLimit = std::chrono::seconds(10);

// Notices a main thread that no longer gets through events and ends the run loudly.
class Watchdog
{
public:
    Watchdog()
        : m_thread([this] { watch(); })
    { }
    ~Watchdog()
    {
        m_done = true;
        m_thread.join();
    }
    void tick() { ++m_ticks; }

private:
    void watch()
    {
        long seen = -1;
        auto since = std::chrono::steady_clock::now();
        while (!m_done) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            const long now = m_ticks;
            if (now != seen) {
                seen = now;
                since = std::chrono::steady_clock::now();
            } else if (std::chrono::steady_clock::now() - since > stallLimit) {
                std::fprintf(
                    stderr, "tamo-monkey: the window stopped answering after %ld events\n", now);
                std::abort();
            }
        }
    }

    std::atomic<long> m_ticks { 0 };
    std::atomic<bool> m_done { false };
    std::thread m_thread;
};

class Monkey
{
public:
    Monkey(QWidget *window, unsigned seed)
        : m_window(window)
        , m_random(seed)
    { }

    void step()
    {
        const int roll = pick(100);
        if (roll < 8)
            clickScreenButton();
        else if (roll < 20)
            clickSomethingUseful();
        else if (roll < 50)
            move(randomPoint());
        else if (roll < 65)
            click(randomPoint());
        else if (roll < 72)
            drag(randomPoint(), randomPoint());
        else if (roll < 78)
            wheel(randomPoint());
        else
            key();
    }

private:
    int pick(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(m_random); }

    // Events go where the window system would send them: to a pop-up while one is open.
    QWindow *target() const
    {
        if (QWidget *popup = QApplication::activePopupWidget())
            return popup->windowHandle();
        return m_window->windowHandle();
    }

    QPoint randomPoint()
    {
        const QSize size = target()->size();
        return { pick(std::max(1, size.width())), pick(std::max(1, size.height())) };
    }

    void move(QPoint at)
    {
        QCursor::setPos(target()->mapToGlobal(at));
        QTest::mouseMove(target(), at);
    }

    void click(QPoint at)
    {
        move(at);
        QTest::mouseClick(target(), Qt::LeftButton, {}, at);
    }

    void drag(QPoint from, QPoint to)
    {
        QWindow *window = target();
        move(from);
        QTest::mousePress(window, Qt::LeftButton, {}, from);
        for (int i = 1; i <= 4; ++i)
            QTest::mouseMove(window, from + (to - from) * i / 4);
        QTest::mouseRelease(window, Qt::LeftButton, {}, to);
    }

    void wheel(QPoint at)
    {
        move(at);
        const QPoint global = target()->mapToGlobal(at);
        QWheelEvent event(at, global, QPoint(), QPoint(0, pick(2) ? 120 : -120), Qt::NoButton,
            Qt::NoModifier, Qt::NoScrollPhase, false);
        if (QWidget *under = QApplication::widgetAt(global))
            QCoreApplication::sendEvent(under, &event);
    }

    void key()
    {
        static const Qt::Key keys[] = { Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Return,
            Qt::Key_Escape, Qt::Key_Space, Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down,
            Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Home, Qt::Key_End, Qt::Key_PageUp };
        static const char typed[] = "0123456789.-+*/=abcXYZ ";
        QWindow *window
            = QGuiApplication::focusWindow() ? QGuiApplication::focusWindow() : target();
        const int roll = pick(10);
        if (roll < 5) {
            QTest::keyClick(window, typed[pick(int(sizeof typed) - 1)]);
        } else if (roll < 9) {
            QTest::keyClick(window, keys[pick(int(std::size(keys)))]);
        } else {
            // Ctrl with a letter or Tab: clipboard, undo, page switching.
            static const Qt::Key withControl[]
                = { Qt::Key_A, Qt::Key_C, Qt::Key_V, Qt::Key_X, Qt::Key_Z, Qt::Key_Tab };
            QTest::keyClick(
                window, withControl[pick(int(std::size(withControl)))], Qt::ControlModifier);
        }
    }

    void clickScreenButton()
    {
        static const char *buttons[]
            = { "sSpeedButton1", "sSpeedButton2", "sSpeedButton3", "sSpeedButton4" };
        if (auto *button = m_window->findChild<QWidget *>(QLatin1String(buttons[pick(4)])))
            clickOn(button, button->rect().center());
    }

    // A visible button, tab or edit of the screen shown, clicked somewhere on it.
    void clickSomethingUseful()
    {
        QList<QWidget *> useful;
        for (QWidget *widget : m_window->findChildren<QWidget *>()) {
            if (widget->isVisible()
                && (qobject_cast<QAbstractButton *>(widget)
                    || qobject_cast<Controls::PageControl *>(widget)
                    || qobject_cast<QLineEdit *>(widget)
                    || qobject_cast<QAbstractSpinBox *>(widget)))
                useful.append(widget);
        }
        if (useful.isEmpty())
            return;
        QWidget *widget = useful.at(pick(int(useful.size())));
        QPoint at(pick(std::max(1, widget->width())), pick(std::max(1, widget->height())));
        if (auto *tabs = qobject_cast<Controls::PageControl *>(widget);
            tabs && !tabs->tabs().isEmpty())
            at = tabs->tabs().at(pick(int(tabs->tabs().size()))).rect.center();
        clickOn(widget, at);
    }

    void clickOn(QWidget *widget, QPoint at)
    {
        if (QApplication::activePopupWidget())
            return click(randomPoint());
        click(widget->mapTo(m_window, at));
    }

    QWidget *m_window;
    std::mt19937 m_random;
};

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: tamo-monkey SEED EVENTS\n");
        return 2;
    }
    const unsigned seed = unsigned(std::strtoul(argv[1], nullptr, 10));
    const long events = std::strtol(argv[2], nullptr, 10);
    App::prepareEnvironment();
    App::prepareApplication();
    QApplication application(argc, argv);
    TfrmStart window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        std::fprintf(stderr, "tamo-monkey: the window was never shown\n");
        return 1;
    }
    Watchdog watchdog;
    Monkey monkey(&window, seed);
    for (long i = 0; i < events; ++i) {
        monkey.step();
        QCoreApplication::processEvents();
        // A click on the close or minimise button ends nothing: the user opens it again.
        if (!window.isVisible() || window.isMinimized())
            window.showNormal();
        // Now and then the animations get real time to run.
        if (i % 64 == 0)
            QTest::qWait(20);
        watchdog.tick();
    }
    window.close();
    QTest::qWait(50);
    std::printf("tamo-monkey: %ld events from seed %u, no fault\n", events, seed);
    return 0;
}
