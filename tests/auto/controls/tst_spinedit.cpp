/*
 * Checks how the skinned spin edit handles bounds and stepping by keyboard, wheel and the style's
 * buttons. A test skin is installed as the application style once for the whole run. Each steps
 * row is a small script split on '|' and replayed against a shown widget, after which the value
 * and the text must agree. m_manager must outlive every test, because initTestCase passes its
 * address to the style.
 */
#include "testskin.h"

#include "controls/spinedit.h"
#include "style/skinstyle.h"

#include <QApplication>
#include <QLineEdit>
#include <QStyleOptionSpinBox>
#include <QTest>
#include <QWheelEvent>

using namespace Qt::StringLiterals;
using Controls::SpinEdit;

class tst_SpinEdit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        TestSkin::activate(m_manager);
        QApplication::setStyle(new Style::SkinStyle(&m_manager));
    }

    void boundsAsTheLayoutGivesThem_data()
    {
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("set");
        QTest::addColumn<int>("expected");

        // Equal or reversed bounds leave the set value unclamped, even below zero. Only a real
        // range clamps: in 1..10, 50 becomes 10 and -50 becomes 1. In every row minimum() and
        // maximum() read back exactly what was set.
        QTest::newRow("equal bounds are no bound") << 0 << 0 << 365 << 365;
        QTest::newRow("equal bounds let it go below") << 0 << 0 << -4 << -4;
        QTest::newRow("reversed bounds are no bound") << 10 << 1 << 50 << 50;
        QTest::newRow("above the maximum") << 1 << 10 << 50 << 10;
        QTest::newRow("below the minimum") << 1 << 10 << -50 << 1;
    }

    void boundsAsTheLayoutGivesThem()
    {
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        QFETCH(int, set);
        QFETCH(int, expected);
        SpinEdit edit;
        edit.setMinimum(minimum);
        edit.setMaximum(maximum);
        edit.setValue(set);
        QCOMPARE(edit.value(), expected);
        QCOMPARE(edit.minimum(), minimum);
        QCOMPARE(edit.maximum(), maximum);
    }

    void steps_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<int>("value");

        // Starting from 0, three ups and a down give 2, and two up clicks and three down clicks
        // give -1, so the default range goes below zero. In the last row the uncommitted 40 is
        // read before the up step makes it 41.
        QTest::newRow("typed and committed") << u"t17|c"_s << 17;
        QTest::newRow("arrow keys") << u"u|u|u|d"_s << 2;
        QTest::newRow("wheel, a notch at a time") << u"w|w|w"_s << 3;
        QTest::newRow("the skin's buttons") << u"U|U|D|D|D"_s << -1;
        QTest::newRow("typed text is taken before a step") << u"t40|u"_s << 41;
    }

    // t… type, c commit (Enter), u/d arrow up/down, w wheel notch up, U/D click the up/down
    // button where the style places it.
    void steps()
    {
        QFETCH(QString, steps);
        QFETCH(int, value);
        QWidget window;
        window.resize(200, 60);
        auto *edit = new SpinEdit(&window);
        edit->setGeometry(10, 10, 73, 24);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        edit->setFocus();
        // Selecting all makes a 't' step replace the current text instead of adding to it.
        edit->selectAll();
        // Asks the active style where it places each button for this widget's size and state, so
        // 'U' and 'D' clicks follow the skin's layout.
        const auto buttonCentre = [edit](QStyle::SubControl button) {
            QStyleOptionSpinBox option;
            option.initFrom(edit);
            option.frame = true;
            option.subControls = QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown;
            return edit->style()
                ->subControlRect(QStyle::CC_SpinBox, &option, button, edit)
                .center();
        };
        for (const QString &step : steps.split(u'|')) {
            const QPointF centre = QRectF(edit->rect()).center();
            switch (step.at(0).toLatin1()) {
            case 't':
                QTest::keyClicks(edit, step.mid(1));
                break;
            case 'c':
                QTest::keyClick(edit, Qt::Key_Return);
                break;
            case 'u':
                QTest::keyClick(edit, Qt::Key_Up);
                break;
            case 'd':
                QTest::keyClick(edit, Qt::Key_Down);
                break;
            case 'w': {
                // An angle delta of 120 in y is one standard wheel notch upward, which must step
                // by exactly one.
                QWheelEvent event(centre, edit->mapToGlobal(centre), QPoint(), QPoint(0, 120),
                    Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
                QCoreApplication::sendEvent(edit, &event);
                break;
            }
            case 'U':
                QTest::mouseClick(edit, Qt::LeftButton, {}, buttonCentre(QStyle::SC_SpinBoxUp));
                break;
            case 'D':
                QTest::mouseClick(edit, Qt::LeftButton, {}, buttonCentre(QStyle::SC_SpinBoxDown));
                break;
            }
        }
        QCOMPARE(edit->value(), value);
        // The text is checked as well, so a step that changes the value without reformatting the
        // text fails.
        QCOMPARE(edit->text(), QString::number(value));
    }

private:
    Style::SkinManager m_manager;
};

QTEST_MAIN(tst_SpinEdit)
#include "tst_spinedit.moc"
