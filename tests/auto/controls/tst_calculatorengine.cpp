/*
 * Feeds CalculatorEngine one character at a time and checks its display, error flag and value
 * afterwards. Each row gives a start value, a key string and the expected display. Keys include
 * digits, operators, '.', '=', '\r', 'x', '\b', '~' and 'C'. The engine must accept every key, and
 * value() must be empty exactly when an error is reported.
 */
#include "controls/calculatorengine.h"

#include <QTest>

using namespace Qt::StringLiterals;

class tst_CalculatorEngine : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void keys_data();
    void keys();
};

void tst_CalculatorEngine::keys_data()
{
    QTest::addColumn<double>("start");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("display");
    QTest::addColumn<bool>("error");

    QTest::newRow("the first digit replaces the start") << 40.0 << u"7"_s << u"7"_s << false;
    // Without precedence: (2 + 3) = 5, then 5 * 4 = 20.
    QTest::newRow("operations work left to right") << 0.0 << u"2+3*4="_s << u"20"_s << false;
    // Pressing '*' completes 2 + 3, so 5 shows while the multiplication waits for its operand.
    QTest::newRow("an operation shows what is pending") << 0.0 << u"2+3*"_s << u"5"_s << false;
    QTest::newRow("start value as the first operand") << 40.0 << u"+2="_s << u"42"_s << false;
    // 9, then '+' replaced by '-', then 4: 9 - 4 = 5.
    QTest::newRow("a second operation key replaces the first")
        << 0.0 << u"9+-4="_s << u"5"_s << false;
    QTest::newRow("one point only") << 0.0 << u"1.2.5"_s << u"1.25"_s << false;
    QTest::newRow("a point first gives 0.") << 0.0 << u"."_s << u"0."_s << false;
    // 0.1 + 0.2 must show 0.3, not the long binary fraction a double holds.
    QTest::newRow("binary noise is not shown") << 0.0 << u".1+.2="_s << u"0.3"_s << false;
    QTest::newRow("division") << 0.0 << u"7/2="_s << u"3.5"_s << false;
    QTest::newRow("keyboard spellings") << 0.0 << u"6x7\r"_s << u"42"_s << false;
    QTest::newRow("backspace takes the last digit") << 0.0 << u"123\b"_s << u"12"_s << false;
    QTest::newRow("backspace to nothing leaves 0") << 0.0 << u"5\b"_s << u"0"_s << false;
    QTest::newRow("backspace leaves a result alone") << 0.0 << u"2+3=\b"_s << u"5"_s << false;
    QTest::newRow("change sign") << 0.0 << u"12~"_s << u"-12"_s << false;
    QTest::newRow("change sign twice") << 0.0 << u"12~~"_s << u"12"_s << false;
    // 2 * 3 = 6, sign change gives -6, then -6 + 1 = -5.
    QTest::newRow("change sign of a result, then go on")
        << 0.0 << u"2*3=~+1="_s << u"-5"_s << false;
    QTest::newRow("clear") << 0.0 << u"12+3C"_s << u"0"_s << false;
    QTest::newRow("clear forgets the pending operation") << 0.0 << u"12+C5="_s << u"5"_s << false;
    // The sixteenth digit is dropped, leaving fifteen.
    QTest::newRow("digits stop at fifteen")
        << 0.0 << u"1234567890123456"_s << u"123456789012345"_s << false;
    QTest::newRow("division by zero") << 0.0 << u"8/0="_s << u"Cannot divide by zero"_s << true;
    QTest::newRow("operations are refused after an error")
        << 0.0 << u"8/0=+=~"_s << u"Cannot divide by zero"_s << true;
    QTest::newRow("a digit after an error starts afresh") << 0.0 << u"8/0=4"_s << u"4"_s << false;
    // 999999999999999 * 10 has sixteen whole digits, one past the fifteen limit.
    QTest::newRow("too many whole digits overflow")
        << 0.0 << u"999999999999999*10="_s << u"Overflow"_s << true;
    QTest::newRow("equals with nothing pending keeps the number")
        << 0.0 << u"5="_s << u"5"_s << false;
}

void tst_CalculatorEngine::keys()
{
    QFETCH(double, start);
    QFETCH(QString, keys);
    QFETCH(QString, display);
    QFETCH(bool, error);
    Controls::CalculatorEngine engine(start);
    for (const QChar key : keys)
        QVERIFY(engine.press(key));
    QCOMPARE(engine.display(), display);
    QCOMPARE(engine.hasError(), error);
    QCOMPARE(engine.value().has_value(), !error);
    // A non-error display is a plain number, so parsing it must give back value() exactly.
    if (!error)
        QCOMPARE(*engine.value(), display.toDouble());
}

QTEST_MAIN(tst_CalculatorEngine)
#include "tst_calculatorengine.moc"
