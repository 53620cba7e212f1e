/*
 * Drives ButtonLogic and TitleBarButtons through scripted pointer and key sequences and checks the
 * clicks they report and the states they show. play() turns a one-letter script into calls on
 * ButtonLogic, adding up every release result and reading isDown() at the end. The title bar test
 * hovers and presses one button, moves the pointer through a list of buttons, checks the three
 * buttons' states, then releases and checks which button clicked.
 */
#include "controls/buttonlogic.h"
#include "controls/titlebarbuttons.h"

#include <QTest>

using Controls::ButtonLogic;
using Controls::TitleBarButtons;
using Controls::TitleBarLayout;
using Skin::State;

namespace {

// One letter a step: e enter, l leave, p press, o drag out, i drag back in, r release over the
// button, R release elsewhere, k key down, K key up, c cancel.
struct Run
{
    // Sum of the values returned by release() and releaseKey() over the whole script.
    int clicks = 0;
    // isDown() once the last step has run, not at any step in between.
    bool down = false;
};

Run play(ButtonLogic &logic, const QString &steps)
{
    Run run;
    for (const QChar step : steps) {
        // Letters outside the table fall through the switch and do nothing.
        switch (step.toLatin1()) {
        case 'e':
            logic.setHovered(true);
            break;
        case 'l':
            logic.setHovered(false);
            break;
        case 'p':
            logic.press();
            break;
        case 'o':
            logic.drag(false);
            break;
        case 'i':
            logic.drag(true);
            break;
        case 'r':
            // release() adds to the count, so a release that yields no click adds 0; "eprr"
            // expects only 1 in total.
            run.clicks += logic.release(true);
            break;
        case 'R':
            run.clicks += logic.release(false);
            break;
        case 'k':
            logic.pressKey();
            break;
        case 'K':
            run.clicks += logic.releaseKey();
            break;
        case 'c':
            logic.cancel();
            break;
        }
    }
    run.down = logic.isDown();
    return run;
}

} // namespace

class tst_ButtonLogic : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pointerAndKeys_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<int>("clicks");
        QTest::addColumn<bool>("down");

        // Enter, press, release over the button: one click, and nothing left down.
        QTest::newRow("click") << "epr" << 1 << false;
        QTest::newRow("held down") << "ep" << 0 << true;
        // Dragging out leaves the logic pressed but no longer shown down; "epoi" shows the press
        // coming back.
        QTest::newRow("dragged out shows up") << "epo" << 0 << false;
        QTest::newRow("dragged out and released there") << "epoR" << 0 << false;
        QTest::newRow("dragged out and back in") << "epoi" << 0 << true;
        QTest::newRow("out, in, released over it") << "epoir" << 1 << false;
        // A release with no press before it yields no click.
        QTest::newRow("release without a press") << "er" << 0 << false;
        QTest::newRow("second release counts once") << "eprr" << 1 << false;
        QTest::newRow("space") << "kK" << 1 << false;
        QTest::newRow("space held") << "k" << 0 << true;
        // Cancel drops the press, so the later release over the button counts nothing.
        QTest::newRow("cancelled press") << "epcr" << 0 << false;
        QTest::newRow("cancelled key") << "kcK" << 0 << false;
    }

    void pointerAndKeys()
    {
        QFETCH(QString, steps);
        QFETCH(int, clicks);
        QFETCH(bool, down);
        ButtonLogic logic;
        const Run run = play(logic, steps);
        QCOMPARE(run.clicks, clicks);
        QCOMPARE(run.down, down);
    }

    void titleBar_data()
    {
        QTest::addColumn<QList<int>>("moves");
        QTest::addColumn<int>("pressAt");
        QTest::addColumn<int>("releaseAt");
        QTest::addColumn<int>("clicked");
        QTest::addColumn<QList<State>>("during");

        constexpr int close = TitleBarLayout::Close;
        constexpr int min = TitleBarLayout::Minimize;
        constexpr int none = TitleBarLayout::NoButton;
        // A click on close: close shows Active while held, the others stay Normal.
        QTest::newRow("click close")
            << QList<int> {} << close << close << close
            << QList<State> { State::Active, State::Normal, State::Normal };
        // A press that moves to another button lights neither, and releasing over the other button
        // clicks none.
        QTest::newRow("press close, slide onto minimise: neither lights up")
            << QList<int> { min } << close << min << none
            << QList<State> { State::Normal, State::Normal, State::Normal };
        // Leaving the bar while held and returning to close still clicks close when released
        // there.
        QTest::newRow("press close, leave the bar, come back")
            << QList<int> { none, close } << close << close << close
            << QList<State> { State::Active, State::Normal, State::Normal };
        // A press on bare bar captures nothing, so minimise under the pointer is merely Hot and
        // the release clicks none.
        QTest::newRow("press on the bar, not a button")
            << QList<int> { min } << none << min << none
            << QList<State> { State::Normal, State::Normal, State::Hot };
    }

    // `during` is the state of close, maximise and minimise after the moves, before the release.
    void titleBar()
    {
        QFETCH(QList<int>, moves);
        QFETCH(int, pressAt);
        QFETCH(int, releaseAt);
        QFETCH(int, clicked);
        QFETCH(QList<State>, during);
        TitleBarButtons buttons;
        // Turns the table's ints back into TitleBarLayout::Button values, NoButton included.
        const auto at = [](int b) { return TitleBarLayout::Button(b); };
        // Hover first so the press lands on a button already under the pointer, as a real mouse
        // would.
        buttons.pointerAt(at(pressAt));
        buttons.press(at(pressAt));
        for (const int move : moves)
            buttons.pointerAt(at(move));
        QCOMPARE(buttons.state(TitleBarLayout::Close), during[0]);
        QCOMPARE(buttons.state(TitleBarLayout::Maximize), during[1]);
        QCOMPARE(buttons.state(TitleBarLayout::Minimize), during[2]);
        QCOMPARE(int(buttons.release(at(releaseAt))), clicked);
        // Whatever the outcome, a release leaves no button pressed.
        QCOMPARE(buttons.pressed(), TitleBarLayout::NoButton);
        // After a release the button under the pointer is merely hot.
        if (releaseAt != TitleBarLayout::NoButton)
            QCOMPARE(buttons.state(at(releaseAt)), State::Hot);
    }
};

QTEST_APPLESS_MAIN(tst_ButtonLogic)
#include "tst_buttonlogic.moc"
