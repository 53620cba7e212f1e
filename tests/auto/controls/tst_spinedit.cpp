#include "testskin.h"

#include "controls/editbutton.h"
#include "controls/spinedit.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

using namespace Qt::StringLiterals;
using Controls::SpinEdit;
using Controls::SpinRange;

class tst_SpinEdit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void range_data()
    {
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("expected");

        QTest::newRow("equal bounds are no bound") << 0 << 0 << u"365"_s << 365;
        QTest::newRow("equal bounds let it go below") << 0 << 0 << u"-4"_s << -4;
        QTest::newRow("reversed bounds are no bound") << 10 << 1 << u"50"_s << 50;
        QTest::newRow("above the maximum") << 1 << 10 << u"50"_s << 10;
        QTest::newRow("below the minimum") << 1 << 10 << u"-50"_s << 1;
        QTest::newRow("blanks around") << 0 << 0 << u"  42 "_s << 42;
        QTest::newRow("past the int range") << 0 << 0 << u"99999999999"_s << -999;
        QTest::newRow("letters") << 0 << 0 << u"12a"_s << -999;
        QTest::newRow("a lone minus") << 0 << 0 << u"-"_s << -999;
        QTest::newRow("empty") << 0 << 0 << QString() << -999;
        QTest::newRow("other digits than 0-9") << 0 << 0 << u"\u0663"_s << -999;
    }

    // -999 stands for "no number".
    void range()
    {
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        QFETCH(QString, typed);
        QFETCH(int, expected);
        const SpinRange range { minimum, maximum };
        QCOMPARE(range.parse(typed).value_or(-999), expected);
    }

    void stepsStopAtTheIntRange()
    {
        const SpinRange unbounded;
        QCOMPARE(
            unbounded.step(std::numeric_limits<int>::max(), 1), std::numeric_limits<int>::max());
        QCOMPARE(
            unbounded.step(std::numeric_limits<int>::min(), -3), std::numeric_limits<int>::min());
        QCOMPARE((SpinRange { 0, 5 }).step(4, 3), 5);
    }

    void editing_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("shown");

        QTest::newRow("typed and committed") << u"t17|c"_s << 17 << u"17"_s;
        QTest::newRow("no number keeps the value") << u"t17|c|a|t-|c"_s << 17 << u"17"_s;
        QTest::newRow("arrow keys") << u"u|u|u|d"_s << 2 << u"2"_s;
        QTest::newRow("wheel, a notch at a time") << u"w|w|w"_s << 3 << u"3"_s;
        QTest::newRow("wheel by half notches") << u"h|h|h"_s << 1 << u"1"_s;
        QTest::newRow("buttons") << u"U|U|D|D|D"_s << -1 << u"-1"_s;
        QTest::newRow("typed text is taken before a step") << u"t40|u"_s << 41 << u"41"_s;
    }

    // t… type, c commit (Enter), a select all, u/d arrow up/down, w wheel notch up, h half a
    // notch, U/D click the up/down button.
    void editing()
    {
        QFETCH(QString, steps);
        QFETCH(int, value);
        QFETCH(QString, shown);
        Style::SkinManager manager;
        TestSkin::activate(manager);
        QWidget window;
        window.resize(200, 60);
        auto *edit = new SpinEdit(&window);
        edit->setGeometry(10, 10, 73, 24);
        edit->setSkinSection(u"EDIT"_s);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        edit->setFocus();
        edit->lineEdit()->selectAll();
        for (const QString &step : steps.split(u'|')) {
            const QPointF centre = QRectF(edit->rect()).center();
            const auto wheel = [&](int delta) {
                QWheelEvent event(centre, edit->mapToGlobal(centre), QPoint(), QPoint(0, delta),
                    Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
                QCoreApplication::sendEvent(edit, &event);
            };
            switch (step.at(0).toLatin1()) {
            case 't':
                QTest::keyClicks(edit, step.mid(1));
                break;
            case 'c':
                QTest::keyClick(edit, Qt::Key_Return);
                break;
            case 'a':
                edit->lineEdit()->selectAll();
                break;
            case 'u':
                QTest::keyClick(edit->lineEdit(), Qt::Key_Up);
                break;
            case 'd':
                QTest::keyClick(edit->lineEdit(), Qt::Key_Down);
                break;
            case 'w':
                wheel(120);
                break;
            case 'h':
                wheel(60);
                break;
            case 'U':
                QTest::mouseClick(edit->upButton(), Qt::LeftButton);
                break;
            case 'D':
                QTest::mouseClick(edit->downButton(), Qt::LeftButton);
                break;
            }
        }
        QCOMPARE(edit->value(), value);
        QCOMPARE(edit->text(), shown);
    }
};

QTEST_MAIN(tst_SpinEdit)
#include "tst_spinedit.moc"
