/*
 * Drives the start window by keyboard alone through QTest and checks which named control holds the
 * focus and which page of sPageControl1 is active. init gives each test a fresh TfrmStart that is
 * shown and active. press then sends key sequences to whatever widget has focus at each step.
 * focusName reports focus by climbing from the focus widget to the nearest ancestor named with s
 * and a capital letter, so an inner editor of a compound control reports that control. showScreen
 * waits for the page switch, and the calculator test also reads a value back from a currency edit.
 */
#include "app/Unit1.h"
#include "app/startup.h"

#include "controls/calculatorpopup.h"

#include <QApplication>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The control of the layout that holds the keyboard (an inner part counts as its control).
QString focusName()
{
    // Matches names such as sComboEdit4 or sPageControl3. It is static, so the pattern is compiled
    // once for all calls.
    static const QRegularExpression layoutName(u"^s[A-Z]"_s);
    // Walks outward from the focus widget and returns the first match. For example, a line edit
    // inside sComboEdit4 yields sComboEdit4.
    for (QWidget *w = QApplication::focusWidget(); w; w = w->parentWidget()) {
        if (layoutName.match(w->objectName()).hasMatch())
            return w->objectName();
    }
    // No ancestor matched, so this falls back to the focus widget's own name, or to an empty
    // string when nothing has focus.
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
}

// Keys go one at a time to the widget that has focus at that moment, so when one key moves focus,
// the next key follows it there.
void press(const QString &keys)
{
    // SkipEmptyParts lets doubled spaces pass without producing an empty key sequence.
    for (const QString &key : keys.split(u' ', Qt::SkipEmptyParts))
        QTest::keySequence(QApplication::focusWidget(), QKeySequence(key));
}

// A shortcut works its button as a click does, once the button has been seen down.
bool showScreen(const TfrmStart &form, const QString &key, int page)
{
    press(key);
    // Polls until the page index reaches page, up to qWaitFor's default timeout. It returns false
    // if that never happens, and the callers turn false into a failure with QVERIFY.
    return QTest::qWaitFor([&] { return form.ui.sPageControl1->activePageIndex() == page; });
}

} // namespace

// A user with no pointer: every screen, the toolbar, the accordion and the calculator by keys.
class tst_Keyboard : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        // Each test gets a new window, so focus and page state cannot carry over from one test to
        // the next. cleanup destroys it.
        m_form = std::make_unique<TfrmStart>();
        m_form->ui.sFrameBar1->setAnimation(false);
        m_form->show();
        // Keys go to the active window's focus widget, so the window is made active and the test
        // waits for that before any key is pressed.
        QApplication::setActiveWindow(m_form.get());
        QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    }
    void cleanup() { m_form.reset(); }

    // Right after show, focus is expected in sComboEdit4, which the inventory tab order below also
    // lists.
    void opensWithTheKeyboardInTheFirstField() { QCOMPARE(focusName(), u"sComboEdit4"_s); }

    void screensHaveShortcuts_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<int>("page");

        // The page index is the key number minus two, so F2 gives 0 and F4 gives 2.
        // tabFollowsTheScreen builds its key from the same rule.
        QTest::newRow("F2 sale") << u"F2"_s << 0;
        QTest::newRow("F3 dashboard") << u"F3"_s << 1;
        QTest::newRow("F4 inventory") << u"F4"_s << 2;
    }

    void screensHaveShortcuts()
    {
        QFETCH(QString, keys);
        QFETCH(int, page);
        // From another screen, so that the key has something to change.
        m_form->ui.sPageControl1->selectPage(page == 0 ? 1 : 0);
        // Keys are sent to the focus widget, so some widget must hold focus before the function
        // key is pressed. sPanel1 is given it here.
        m_form->ui.sPanel1->setFocus();
        QVERIFY(showScreen(*m_form, keys, page));
    }

    // From the window's first field, the toolbar is one Shift+Tab before the screen; the arrow
    // keys go along it and Enter or Space works a button.
    void toolbarIsOneTabStop_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("page");

        // Every row starts in sComboEdit4. Going by the inventory order, the first Shift+Tab
        // reaches sPageControl3 and the second reaches sSpeedButton4, the button of page 2.
        QTest::newRow("Shift+Tab comes to the screen's button")
            << u"Shift+Tab Shift+Tab"_s << u"sSpeedButton4"_s << 2;
        QTest::newRow("Left goes along")
            << u"Shift+Tab Shift+Tab Left"_s << u"sSpeedButton3"_s << 2;
        // Space clicks sSpeedButton3, so the page becomes 1 (the dashboard) while focus stays on
        // the button.
        QTest::newRow("Space works it")
            << u"Shift+Tab Shift+Tab Left Space"_s << u"sSpeedButton3"_s << 1;
        // Home moves to sSpeedButton1, and Return on it is expected to leave the page index at -1.
        QTest::newRow("Home, Enter: log out")
            << u"Shift+Tab Shift+Tab Home Return"_s << u"sSpeedButton1"_s << -1;
        // End then Right wraps round to the first button without clicking it, so the page stays at
        // 2.
        QTest::newRow("round from the end")
            << u"Shift+Tab Shift+Tab End Right"_s << u"sSpeedButton1"_s << 2;
        // Tab goes forward into the screen to sPageControl3, the stop after sSpeedButton4, rather
        // than to a neighbouring toolbar button.
        QTest::newRow("Tab leaves it")
            << u"Shift+Tab Shift+Tab Left Tab"_s << u"sPageControl3"_s << 2;
    }

    void toolbarIsOneTabStop()
    {
        QFETCH(QString, keys);
        QFETCH(QString, focus);
        QFETCH(int, page);
        // Presses start from the window's first focus, sComboEdit4, as left by init.
        press(keys);
        QCOMPARE(focusName(), focus);
        QCOMPARE(m_form->ui.sPageControl1->activePageIndex(), page);
    }

    void tabFollowsTheScreen_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<int>("openItem");
        QTest::addColumn<QStringList>("order");

        // Each order starts at the screen's toolbar button and lists the stops that Tab visits
        // before it wraps back to that button.
        QTest::newRow("sale") << 0 << 0
                              << QStringList { u"sSpeedButton2"_s, u"sFrameBar1Items0"_s,
                                     u"sFrameBar1Items1"_s, u"sFrameBar1Items2"_s,
                                     u"sFrameBar1Items3"_s, u"sEdit1"_s, u"sCurrencyEdit1"_s,
                                     u"sCurrencyEdit2"_s, u"sCurrencyEdit3"_s, u"sCurrencyEdit4"_s,
                                     u"sCurrencyEdit5"_s };
        // The picture's scroll box sits under its title bar, though made after everything else.
        QTest::newRow("sale, the picture open")
            << 0 << 1
            << QStringList { u"sSpeedButton2"_s, u"sFrameBar1Items0"_s, u"sFrameBar1Items1"_s,
                   u"sScrollBox1"_s, u"sFrameBar1Items2"_s, u"sFrameBar1Items3"_s, u"sEdit1"_s,
                   u"sCurrencyEdit1"_s, u"sCurrencyEdit2"_s, u"sCurrencyEdit3"_s,
                   u"sCurrencyEdit4"_s, u"sCurrencyEdit5"_s };
        QTest::newRow("dashboard")
            << 1 << 0
            << QStringList { u"sSpeedButton3"_s, u"sButton1"_s, u"sButton2"_s, u"sCheckBox1"_s,
                   u"sCheckBox2"_s, u"sPageControl2"_s, u"sMonthCalendar1"_s, u"sRadioButton1"_s,
                   u"sComboEdit1"_s, u"sButton3"_s };
        QTest::newRow("inventory")
            << 2 << 0
            << QStringList { u"sSpeedButton4"_s, u"sPageControl3"_s, u"sComboEdit4"_s,
                   u"sComboEdit5"_s, u"sCheckBox7"_s, u"sCheckBox8"_s, u"sSpinEdit2"_s, u"sEdit2"_s,
                   u"sCheckBox5"_s, u"sButton4"_s, u"sButton5"_s };
    }

    void tabFollowsTheScreen()
    {
        QFETCH(int, screen);
        QFETCH(int, openItem);
        QFETCH(QStringList, order);
        // The item is opened before the screen is shown, so its frame's widgets already exist when
        // Tab walks the sale screen.
        m_form->ui.sFrameBar1->open(openItem, false);
        // Screen index 0 to 2 becomes the key F2 to F4, as in screensHaveShortcuts.
        QVERIFY(showScreen(*m_form, u"F%1"_s.arg(screen + 2), screen));
        // Focus starts on the first listed stop, using TabFocusReason as a real Tab would.
        m_form->findChild<QWidget *>(order.first())->setFocus(Qt::TabFocusReason);
        QStringList visited { focusName() };
        // The loop is capped at twice the expected length, so a tab chain that never returns to
        // the start ends here instead of hanging. Any extra stops then show up in the failed
        // comparison.
        for (int i = 0; i < 2 * order.size(); ++i) {
            press(u"Tab"_s);
            // Back at the start means the cycle is closed, so the start is not appended a second
            // time.
            if (focusName() == order.first())
                break;
            visited.append(focusName());
        }
        QCOMPARE(visited, order);
    }

    void accordionItemsOpenFromTheKeyboard_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<int>("open");

        // From sSpeedButton2, two Tabs reach sFrameBar1Items1 by the sale order and Space opens
        // item 1. Three Tabs and Return open item 2.
        QTest::newRow("Space") << u"Tab Tab Space"_s << 1;
        QTest::newRow("Enter") << u"Tab Tab Tab Return"_s << 2;
    }

    void accordionItemsOpenFromTheKeyboard()
    {
        QFETCH(QString, keys);
        QFETCH(int, open);
        QVERIFY(showScreen(*m_form, u"F2"_s, 0));
        m_form->ui.sSpeedButton2->setFocus(Qt::TabFocusReason);
        press(keys);
        QCOMPARE(m_form->ui.sFrameBar1->activeFrameIndex(), open);
    }

    // A sighted keyboard user sees which tab has the keyboard, owner-drawn or not.
    void tabsShowTheKeyboard_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("tabs");

        QTest::newRow("bottom tabs")
            << 2 << u"sComboEdit4"_s << u"Shift+Tab"_s << u"sPageControl3"_s;
        QTest::newRow("dashboard tabs") << 1 << u"sCheckBox2"_s << u"Tab"_s << u"sPageControl2"_s;
    }

    void tabsShowTheKeyboard()
    {
        QFETCH(int, screen);
        QFETCH(QString, from);
        QFETCH(QString, keys);
        QFETCH(QString, tabs);
        m_form->ui.sPageControl1->selectPage(screen);
        // Focus starts one stop away from the tab control, so the keys move focus onto it.
        m_form->findChild<QWidget *>(from)->setFocus(Qt::TabFocusReason);
        auto *control = m_form->findChild<QTabWidget *>(tabs);
        // Only the tab bar's strip is compared, so a change elsewhere in the control cannot make
        // the test pass.
        const QRect strip = control->tabBar()->geometry();
        const QImage before = control->grab(strip).toImage();
        press(keys);
        QCOMPARE(focusName(), tabs);
        // Any pixel difference counts, so the test asks for a visible cue without fixing how it
        // looks.
        QVERIFY(control->grab(strip).toImage() != before);
    }

    void numberThroughTheCalculator()
    {
        auto &ui = m_form->ui;
        QVERIFY(showScreen(*m_form, u"F2"_s, 0));
        ui.sEdit1->setFocus(Qt::TabFocusReason);
        // From sEdit1, two Tabs reach sCurrencyEdit2 by the sale order, and F4 opens its
        // calculator.
        press(u"Tab Tab F4"_s);
        Controls::CalculatorPopup *calculator = ui.sCurrencyEdit2->calculator();
        QVERIFY(calculator && calculator->isVisible());
        QVERIFY(calculator->hasFocus());
        // The check above made the calculator the focus widget, so Del goes to it before the
        // digits are typed.
        press(u"Del"_s);
        QTest::keyClicks(calculator, u"12+30"_s);
        // Return should close the popup and put 12 + 30 = 42 into the edit, with focus back on the
        // edit and the sale page still shown.
        press(u"Return"_s);
        QVERIFY(!calculator->isVisible());
        QCOMPARE(ui.sCurrencyEdit2->value(), 42.0);
        QCOMPARE(focusName(), u"sCurrencyEdit2"_s);
        QCOMPARE(ui.sPageControl1->activePageIndex(), 0);
    }

private:
    std::unique_ptr<TfrmStart> m_form;
};

int main(int argc, char *argv[])
{
    App::prepareApplication();
    QApplication application(argc, argv);
    // The test object is created after QApplication, and prepareApplication runs before both.
    tst_Keyboard test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_keyboard.moc"
