/*
 * Checks how ControlState::drawn() picks the state a control is drawn in. In the rows, a disabled
 * control stays Normal even with every other flag set, pressed or checked gives Active even under
 * the pointer, and hovering gives Hot. Focus gives Hot only together with focusShowsHot.
 */
#include "skin/skinstate.h"

#include <QTest>

using Skin::ControlState;
using Skin::State;

class tst_SkinState : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void drawn_data()
    {
        QTest::addColumn<ControlState>("control");
        QTest::addColumn<State>("expected");

        // Starts from a default ControlState, which the rows show to be enabled and at rest, and
        // applies one change to it.
        const auto with = [](auto change) {
            ControlState state;
            change(state);
            return state;
        };
        QTest::newRow("at rest") << ControlState() << State::Normal;
        QTest::newRow("hovered") << with([](auto &s) { s.hovered = true; }) << State::Hot;
        QTest::newRow("pressed under the pointer") << with([](auto &s) {
            s.hovered = true;
            s.pressed = true;
        }) << State::Active;
        QTest::newRow("held by the keyboard, pointer away")
            << with([](auto &s) { s.pressed = true; }) << State::Active;
        QTest::newRow("checked") << with([](auto &s) { s.checked = true; }) << State::Active;
        QTest::newRow("checked and hovered") << with([](auto &s) {
            s.checked = true;
            s.hovered = true;
        }) << State::Active;
        QTest::newRow("disabled wins over everything") << with([](auto &s) {
            s.enabled = false;
            s.hovered = true;
            s.pressed = true;
            s.checked = true;
            s.focused = true;
        }) << State::Normal;
        QTest::newRow("focus leaves a button at rest")
            << with([](auto &s) { s.focused = true; }) << State::Normal;
        QTest::newRow("focus lights an edit") << with([](auto &s) {
            s.focused = true;
            s.focusShowsHot = true;
        }) << State::Hot;
        QTest::newRow("a disabled edit with focus stays at rest") << with([](auto &s) {
            s.enabled = false;
            s.focused = true;
            s.focusShowsHot = true;
        }) << State::Normal;
    }

    void drawn()
    {
        QFETCH(ControlState, control);
        QFETCH(State, expected);
        QCOMPARE(control.drawn(), expected);
    }
};

// QTEST_APPLESS_MAIN runs the tests without creating an application object.
QTEST_APPLESS_MAIN(tst_SkinState)
#include "tst_skinstate.moc"
