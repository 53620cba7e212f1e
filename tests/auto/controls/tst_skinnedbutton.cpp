/*
 * Tests SkinnedButton's mouse, keyboard, check and auto-exclusive behaviour on three
 * TOOLBUTTON-skinned buttons laid out 60 pixels apart in one window. init builds a fresh manager,
 * window and buttons for every test function and cleanup tears them down, so no state carries from
 * one test to the next. The data-driven tests encode key presses, focus moves, clicks and
 * disabling as single characters in a string, which the test function replays in order.
 */
#include "testskin.h"

#include "controls/skinnedbutton.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
using Controls::SkinnedButton;
using Skin::State;

class tst_SkinnedButton : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        m_manager = std::make_unique<Style::SkinManager>();
        TestSkin::activate(*m_manager);
        m_window = std::make_unique<QWidget>();
        m_window->resize(300, 60);
        for (int i = 0; i < 3; ++i) {
            auto *button = new SkinnedButton(m_window.get());
            // Buttons are 50 by 30 at x = 10, 70 and 130, leaving 10-pixel gaps.
            button->setGeometry(10 + i * 60, 10, 50, 30);
            button->setSkinSection(u"TOOLBUTTON"_s);
            button->setFocusPolicy(Qt::StrongFocus);
            m_buttons.append(button);
        }
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    void cleanup()
    {
        // The list holds only pointers; the window owns the buttons and destroys them, before the
        // manager is released.
        m_buttons.clear();
        m_window.reset();
        m_manager.reset();
    }

    void pressDragOutAndBackIn()
    {
        SkinnedButton *button = m_buttons[0];
        QSignalSpy clicked(button, &SkinnedButton::clicked);
        QTest::mousePress(button, Qt::LeftButton, {}, QPoint(25, 15));
        QVERIFY(button->isDown());
        QCOMPARE(button->skinState(), State::Active);
        // x = 80 is past the button's 50-pixel width, so the press is still held but the button
        // pops up and its skin state returns to Normal.
        QTest::mouseMove(button, QPoint(80, 15));
        QVERIFY(!button->isDown());
        QCOMPARE(button->skinState(), State::Normal);
        // Moving back inside re-arms the held press, so the release still counts as one click.
        QTest::mouseMove(button, QPoint(20, 10));
        QVERIFY(button->isDown());
        QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(20, 10));
        QCOMPARE(clicked.count(), 1);
        QVERIFY(!button->isDown());
    }

    void keyboard_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<int>("clicks");

        QTest::newRow("space") << u"sS"_s << 1;
        // Space is pressed but never released: no click, and the button is left down, which the
        // final isDown check expects only for this row.
        QTest::newRow("space held") << u"s"_s << 0;
        QTest::newRow("enter") << u"e"_s << 1;
        QTest::newRow("return") << u"r"_s << 1;
        // Focus moves to the second button while space is held; the later release is expected to
        // give no click and to leave the button up.
        QTest::newRow("space, then the keyboard moves on") << u"stS"_s << 0;
        // The button is disabled before any key, so neither space nor Enter clicks it.
        QTest::newRow("disabled") << u"dsSe"_s << 0;
    }

    // s/S space down/up, e Enter, r Return, t Tab to the next button, d disable.
    void keyboard()
    {
        QFETCH(QString, keys);
        QFETCH(int, clicks);
        SkinnedButton *button = m_buttons[0];
        button->setFocus();
        QSignalSpy clicked(button, &SkinnedButton::clicked);
        for (const QChar key : keys) {
            switch (key.toLatin1()) {
            case 's':
                QTest::keyPress(button, Qt::Key_Space);
                break;
            case 'S':
                QTest::keyRelease(button, Qt::Key_Space);
                break;
            case 'e':
                QTest::keyClick(button, Qt::Key_Enter);
                break;
            case 'r':
                QTest::keyClick(button, Qt::Key_Return);
                break;
            case 't':
                m_buttons[1]->setFocus();
                break;
            case 'd':
                button->setEnabled(false);
                break;
            }
        }
        QCOMPARE(clicked.count(), clicks);
        QCOMPARE(button->isDown(), keys == u"s"_s);
    }

    void checkable()
    {
        SkinnedButton *button = m_buttons[0];
        button->setCheckable(true);
        QSignalSpy toggled(button, &SkinnedButton::toggled);
        button->click();
        QVERIFY(button->isChecked());
        // A checked button shows the Active state.
        QCOMPARE(button->skinState(), State::Active);
        button->click();
        QVERIFY(!button->isChecked());
        // toggled fires on each change, once per click.
        QCOMPARE(toggled.count(), 2);
    }

    void autoExclusive_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<int>("checked");

        QTest::newRow("clicking another") << u"1"_s << 1;
        // Clicking the already checked button of an exclusive group leaves it checked.
        QTest::newRow("clicking the checked one keeps it") << u"0"_s << 0;
        QTest::newRow("right arrow") << u">"_s << 1;
        // Left from the first button wraps to the last one, index 2.
        QTest::newRow("left arrow wraps round") << u"<"_s << 2;
        // With the middle button disabled, Right from the first button skips it and lands on index
        // 2.
        QTest::newRow("arrows skip a disabled one") << u"x>"_s << 2;
    }

    // A digit clicks that button; < and > are arrow keys on the focused one; x disables the
    // middle one.
    void autoExclusive()
    {
        QFETCH(QString, steps);
        QFETCH(int, checked);
        for (SkinnedButton *button : m_buttons) {
            button->setCheckable(true);
            button->setAutoExclusive(true);
        }
        m_buttons[0]->setChecked(true);
        m_buttons[0]->setFocus();
        for (const QChar step : steps) {
            // Read anew at each step, because an arrow key may move the focus to another button.
            QWidget *focused = QApplication::focusWidget();
            if (step.isDigit())
                m_buttons[step.digitValue()]->click();
            else if (step == u'x')
                m_buttons[1]->setEnabled(false);
            else
                QTest::keyClick(focused, step == u'<' ? Qt::Key_Left : Qt::Key_Right);
        }
        for (int i = 0; i < 3; ++i)
            QCOMPARE(m_buttons[i]->isChecked(), i == checked);
    }

private:
    std::unique_ptr<Style::SkinManager> m_manager;
    std::unique_ptr<QWidget> m_window;
    QList<SkinnedButton *> m_buttons;
};

QTEST_MAIN(tst_SkinnedButton)
#include "tst_skinnedbutton.moc"
