/*
 * Checks the skinned check box's glyph picture in each state and its fade under the pointer, and
 * that radio buttons sharing a parent exclude each other. Each test gets a fresh skin manager and
 * style. A manual animation clock is installed first, so fades advance only when the test advances
 * the clock. cleanup destroys the manager before removing the clock.
 */
#include "testskin.h"

#include "controls/togglebox.h"
#include "style/animationclock.h"
#include "style/manualclock.h"
#include "style/skinstyle.h"

#include <QApplication>
#include <QSignalSpy>
#include <QStyleOptionButton>
#include <QTest>

using namespace Qt::StringLiterals;
using Controls::CheckBox;
using Controls::RadioButton;

class tst_ToggleBox : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        Style::AnimationClock::setInstance(&m_clock);
        m_manager = std::make_unique<Style::SkinManager>();
        TestSkin::activate(*m_manager);
        QApplication::setStyle(new Style::SkinStyle(m_manager.get()));
    }
    void cleanup()
    {
        m_manager.reset();
        Style::AnimationClock::setInstance(nullptr);
    }

    void glyphFollowsCheckAndPointer()
    {
        QWidget window;
        window.resize(200, 60);
        auto *box = new CheckBox(&window);
        box->setGeometry(10, 10, 120, 22);
        box->setText(u"OH quantity required"_s);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Unchecked: the 8 × 10 picture; checked: the 3 × 3 one; each in its state's colour.
        const auto glyph = [box] {
            QStyleOptionButton option;
            option.initFrom(box);
            option.state |= box->isChecked() ? QStyle::State_On : QStyle::State_Off;
            return box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
        };
        // Grabs the widget afresh on each call, so the result reflects the last repaint.
        const auto shown = [box](QPoint at) { return box->grab().toImage().pixel(at); };
        QCOMPARE(glyph().size(), QSize(8, 10));
        QCOMPARE(shown(glyph().center()), TestSkin::buttonColors[0]);
        QTest::keyClick(box, Qt::Key_Space);
        QVERIFY(box->isChecked());
        QCOMPARE(glyph().size(), QSize(3, 3));
        QCOMPARE(shown(glyph().center()), TestSkin::buttonColors[0]);
        // Under the pointer the glyph fades to its hot picture over the section's 20 frames.
        QTest::mouseMove(window.windowHandle(), box->geometry().center());
        QTRY_VERIFY(box->underMouse());
        box->repaint();
        // Twenty 16 ms ticks of the manual clock, with a repaint after each, step the fade through
        // its frames.
        for (int frame = 0; frame < 20; ++frame) {
            m_clock.advance(16);
            box->repaint();
        }
        QCOMPARE(shown(glyph().center()), TestSkin::buttonColors[1]);
        QTest::mouseClick(box, Qt::LeftButton);
        QVERIFY(!box->isChecked());
        // The size hint must leave room for the caption beside the glyph.
        QVERIFY(box->sizeHint().width() > glyph().width() + 60);
    }

    void radioButtonsExcludeEachOther()
    {
        // The card is never shown, so the clicks go straight to the widgets.
        QWidget card;
        auto *calendar = new RadioButton(&card);
        calendar->setText(u"Calendar View"_s);
        calendar->setGeometry(9, 135, 110, 22);
        auto *weekly = new RadioButton(&card);
        weekly->setText(u"Weekly View"_s);
        weekly->setGeometry(123, 135, 103, 22);
        calendar->setChecked(true);
        QSignalSpy toggled(calendar, &RadioButton::toggled);
        QTest::mouseClick(weekly, Qt::LeftButton);
        QVERIFY(weekly->isChecked());
        QVERIFY(!calendar->isChecked());
        // Only calendar's toggled signal is spied, and it fires once, for losing its check.
        QCOMPARE(toggled.count(), 1);
        // Clicking the already checked button again must not uncheck it.
        QTest::mouseClick(weekly, Qt::LeftButton);
        QVERIFY(weekly->isChecked());
    }

private:
    Style::ManualClock m_clock;
    std::unique_ptr<Style::SkinManager> m_manager;
};

QTEST_MAIN(tst_ToggleBox)
#include "tst_togglebox.moc"
