/*
 * Checks Inspect::parseAction, which turns one action text such as KIND:NAME, with an optional
 * @X,Y point, a key sequence or wheel steps, into either an Action or an error message. parses
 * requires an Action and compares its kind, name, point, keys and steps with the row. refuses
 * requires the error alternative and compares its text exactly.
 */
#include "tools/inspect/actions.h"

#include <QTest>

using namespace Qt::StringLiterals;
using Inspect::Action;

// Registered so QFETCH and QCOMPARE can carry the enum and the optional point as test data.
Q_DECLARE_METATYPE(Action::Kind)
Q_DECLARE_METATYPE(std::optional<QPoint>)

class tst_SceneActions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void parses_data();
    void parses();
    void refuses_data();
    void refuses();
};

void tst_SceneActions::parses_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Action::Kind>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<std::optional<QPoint>>("at");
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<int>("steps");

    // Left empty: rows whose text has no @X,Y expect no point.
    const std::optional<QPoint> centre;
    QTest::newRow("key Up") << u"key:sEdit2:Up"_s << Action::Key << u"sEdit2"_s << centre
                            << QKeySequence(Qt::Key_Up) << 0;
    QTest::newRow("key Tab") << u"key:sEdit2:Tab"_s << Action::Key << u"sEdit2"_s << centre
                             << QKeySequence(Qt::Key_Tab) << 0;
    QTest::newRow("key Shift+Tab") << u"key:sEdit2:Shift+Tab"_s << Action::Key << u"sEdit2"_s
                                   << centre << QKeySequence(Qt::SHIFT | Qt::Key_Tab) << 0;
    QTest::newRow("key Space") << u"key:sCheckBox5:Space"_s << Action::Key << u"sCheckBox5"_s
                               << centre << QKeySequence(Qt::Key_Space) << 0;
    QTest::newRow("key Ctrl+A") << u"key:sEdit2:Ctrl+A"_s << Action::Key << u"sEdit2"_s << centre
                                << QKeySequence(Qt::CTRL | Qt::Key_A) << 0;
    // Keys separated by commas become one QKeySequence of several keys.
    QTest::newRow("key Down,Down") << u"key:sEdit2:Down,Down"_s << Action::Key << u"sEdit2"_s
                                   << centre << QKeySequence(Qt::Key_Down, Qt::Key_Down) << 0;
    // Spaces after the separating commas are allowed.
    QTest::newRow("four keys") << u"key:sEdit2:Down, Tab, Space, Return"_s << Action::Key
                               << u"sEdit2"_s << centre
                               << QKeySequence(
                                      Qt::Key_Down, Qt::Key_Tab, Qt::Key_Space, Qt::Key_Return)
                               << 0;
    // A comma right after a modifier is the comma key itself; in the next row the second comma is
    // then the separator before Up.
    QTest::newRow("comma key") << u"key:sEdit2:Ctrl+,"_s << Action::Key << u"sEdit2"_s << centre
                               << QKeySequence(Qt::CTRL | Qt::Key_Comma) << 0;
    QTest::newRow("comma key, then Up")
        << u"key:sEdit2:Ctrl+,, Up"_s << Action::Key << u"sEdit2"_s << centre
        << QKeySequence(Qt::CTRL | Qt::Key_Comma, QKeyCombination(Qt::Key_Up)) << 0;
    // Wheel actions carry a point and a step count; the point's coordinates and the steps may be
    // negative.
    QTest::newRow("wheel up") << u"wheel:sScrollBox1@10,20:3"_s << Action::Wheel << u"sScrollBox1"_s
                              << std::optional(QPoint(10, 20)) << QKeySequence() << 3;
    QTest::newRow("wheel down") << u"wheel:sScrollBox1@-4,0:-2"_s << Action::Wheel
                                << u"sScrollBox1"_s << std::optional(QPoint(-4, 0))
                                << QKeySequence() << -2;
    // Press and release take the point only when one is given; keys stay empty and steps 0.
    QTest::newRow("press at") << u"press:sScrollBox1@8,300"_s << Action::Press << u"sScrollBox1"_s
                              << std::optional(QPoint(8, 300)) << QKeySequence() << 0;
    QTest::newRow("press centre") << u"press:sButton1"_s << Action::Press << u"sButton1"_s << centre
                                  << QKeySequence() << 0;
    QTest::newRow("release at") << u"release:sScrollBox1@8,8"_s << Action::Release
                                << u"sScrollBox1"_s << std::optional(QPoint(8, 8)) << QKeySequence()
                                << 0;
    QTest::newRow("release centre") << u"release:sButton1"_s << Action::Release << u"sButton1"_s
                                    << centre << QKeySequence() << 0;
}

void tst_SceneActions::parses()
{
    QFETCH(QString, text);
    QFETCH(Action::Kind, kind);
    QFETCH(QString, name);
    QFETCH(std::optional<QPoint>, at);
    QFETCH(QKeySequence, keys);
    QFETCH(int, steps);

    const auto parsed = Inspect::parseAction(text);
    // A parse error fails the row with its message before std::get<Action> could be reached.
    if (const auto *error = std::get_if<QString>(&parsed))
        QFAIL(qPrintable(*error));
    const Action &action = std::get<Action>(parsed);
    QCOMPARE(action.kind, kind);
    QCOMPARE(action.name, name);
    QCOMPARE(action.at, at);
    QCOMPARE(action.keys, keys);
    QCOMPARE(action.steps, steps);
}

void tst_SceneActions::refuses_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("error");

    // Each message quotes the whole action text; messages about one part quote that part too, such
    // as "Foo", and end with what was expected.
    QTest::newRow("key without sequence")
        << u"key:sEdit2"_s << uR"(action "key:sEdit2": key needs NAME:SEQUENCE)"_s;
    QTest::newRow("key without name") << u"key::Tab"_s << uR"(action "key::Tab" names no object)"_s;
    QTest::newRow("key, empty sequence")
        << u"key:sEdit2:"_s << uR"(action "key:sEdit2:": no key sequence after NAME:)"_s;
    QTest::newRow("key unknown")
        << u"key:sEdit2:Foo"_s
        << uR"(action "key:sEdit2:Foo": "Foo" is not a key (Up, Tab, Space, Return, Ctrl+A...))"_s;
    // A modifier with nothing after it is refused as a whole key, quoted as "Ctrl+".
    QTest::newRow("key, modifier without key")
        << u"key:sEdit2:Ctrl+"_s
        << uR"(action "key:sEdit2:Ctrl+": "Ctrl+" is not a key (Up, Tab, Space, Return, Ctrl+A...))"_s;
    QTest::newRow("key, second unknown")
        << u"key:sEdit2:Down,Dwn"_s
        << uR"(action "key:sEdit2:Down,Dwn": "Dwn" is not a key (Up, Tab, Space, Return, Ctrl+A...))"_s;
    // An empty first key is refused and quoted as "".
    QTest::newRow("key, empty key")
        << u"key:sEdit2:, Down"_s
        << uR"(action "key:sEdit2:, Down": "" is not a key (Up, Tab, Space, Return, Ctrl+A...))"_s;
    // QKeySequence would drop the fifth key without a word.
    QTest::newRow("five keys")
        << u"key:sEdit2:Up,Up,Up,Up,Up"_s
        << uR"(action "key:sEdit2:Up,Up,Up,Up,Up": 5 keys; a key sequence holds at most 4)"_s;
    // Steps must be a whole number from -1000 to 1000 other than 0; 0, -1001 and "up" all fail
    // with the same wording.
    QTest::newRow("wheel without steps")
        << u"wheel:sScrollBox1@10,20"_s
        << uR"(action "wheel:sScrollBox1@10,20": wheel needs NAME@X,Y:STEPS)"_s;
    QTest::newRow("wheel without point")
        << u"wheel:sScrollBox1:3"_s << uR"(action "wheel:sScrollBox1:3": wheel needs @X,Y)"_s;
    QTest::newRow("wheel, bad point")
        << u"wheel:sScrollBox1@10:3"_s << uR"(action "wheel:sScrollBox1@10:3": "10" is not X,Y)"_s;
    QTest::newRow("wheel, no turn")
        << u"wheel:sScrollBox1@10,20:0"_s
        << uR"(action "wheel:sScrollBox1@10,20:0": "0" is not a number of wheel steps (-1000 to 1000, not 0))"_s;
    QTest::newRow("wheel, steps not a number")
        << u"wheel:sScrollBox1@10,20:up"_s
        << uR"(action "wheel:sScrollBox1@10,20:up": "up" is not a number of wheel steps (-1000 to 1000, not 0))"_s;
    QTest::newRow("wheel, too many steps")
        << u"wheel:sScrollBox1@10,20:-1001"_s
        << uR"(action "wheel:sScrollBox1@10,20:-1001": "-1001" is not a number of wheel steps (-1000 to 1000, not 0))"_s;
    QTest::newRow("wheel without name")
        << u"wheel:@10,20:1"_s << uR"(action "wheel:@10,20:1" names no object)"_s;
    // Each kind refuses an empty name, also when @ follows the colon directly.
    QTest::newRow("press without name") << u"press:"_s << uR"(action "press:" names no object)"_s;
    QTest::newRow("press, bad point")
        << u"press:sButton1@a,b"_s << uR"(action "press:sButton1@a,b": "a,b" is not X,Y)"_s;
    QTest::newRow("release without name")
        << u"release:@1,2"_s << uR"(action "release:@1,2" names no object)"_s;
    QTest::newRow("release, bad point")
        << u"release:sButton1@1;2"_s << uR"(action "release:sButton1@1;2": "1;2" is not X,Y)"_s;
}

void tst_SceneActions::refuses()
{
    QFETCH(QString, text);
    QFETCH(QString, error);

    const auto parsed = Inspect::parseAction(text);
    // Checked first so std::get<QString> cannot throw when the text was parsed as an Action.
    QVERIFY(std::holds_alternative<QString>(parsed));
    QCOMPARE(std::get<QString>(parsed), error);
}

QTEST_GUILESS_MAIN(tst_SceneActions)
#include "tst_sceneactions.moc"
