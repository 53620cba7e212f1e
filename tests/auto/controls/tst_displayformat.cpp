/*
 * Checks how DisplayFormat turns a double into text through a format of up to three sections, for
 * positive, negative and zero values. The rows cover digit grouping, rounding half away from zero,
 * carrying into a new group, section borrowing when sections are missing or empty, optional and
 * required digits, literal text around the number, an empty format and a value that is not finite.
 */
#include "controls/displayformat.h"

#include <QTest>

using namespace Qt::StringLiterals;

class tst_DisplayFormat : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void text_data();
    void text();
};

void tst_DisplayFormat::text_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");

    // Positive, negative and zero sections, with space grouping and two decimals.
    const QString totals = u"### ### ##0.00;-### ### ##0.00;0.0"_s;
    QTest::newRow("zero takes the zero section") << totals << 0.0 << u"0.0"_s;
    QTest::newRow("zero section 0.00")
        << u"### ### ##0.00;-### ### ##0.00;0.00"_s << 0.0 << u"0.00"_s;
    QTest::newRow("40") << totals << 40.0 << u"40.00"_s;
    QTest::newRow("6") << totals << 6.0 << u"6.00"_s;
    QTest::newRow("48") << totals << 48.0 << u"48.00"_s;
    QTest::newRow("groups") << totals << 1234567.5 << u"1 234 567.50"_s;
    QTest::newRow("negative section") << totals << -3.0 << u"-3.00"_s;
    // A value wider than the pattern keeps all its digits, with groups of three continued to the
    // left.
    QTest::newRow("longer than the pattern keeps every digit, grouped alike")
        << totals << 1234567890123.0 << u"1 234 567 890 123.00"_s;
    QTest::newRow("no separator on the left of the first digit")
        << totals << 123456.0 << u"123 456.00"_s;
    QTest::newRow("half rounds away from zero") << totals << 0.125 << u"0.13"_s;
    QTest::newRow("half away from zero, negative") << totals << -2.675 << u"-2.68"_s;
    QTest::newRow("just under half rounds down") << totals << 2.674999 << u"2.67"_s;
    // 999999.995 rounds up to 1000000, which needs one more group.
    QTest::newRow("rounding carries into a new group") << totals << 999999.995 << u"1 000 000.00"_s;
    // The zero section is chosen after rounding: 0.004 shows as 0.00, so it takes "0.0".
    QTest::newRow("rounds to zero: zero section") << totals << 0.004 << u"0.0"_s;
    // -0.004 also rounds to zero and takes the zero section, so no minus appears.
    QTest::newRow("negative rounds to zero: zero section, no sign") << totals << -0.004 << u"0.0"_s;
    // With only one section a negative value uses it and gets a leading minus.
    QTest::newRow("one section: negative borrows it with a minus")
        << u"#,##0.00"_s << -1234.5 << u"-1,234.50"_s;
    QTest::newRow("one section: zero borrows it") << u"0.00"_s << 0.0 << u"0.00"_s;
    QTest::newRow("two sections: zero borrows the first") << u"0.00;(0.00)"_s << 0.0 << u"0.00"_s;
    QTest::newRow("two sections: negative uses its own") << u"0.00;(0.00)"_s << -5.0 << u"(5.00)"_s;
    // An empty negative section borrows the first: -1.25 with one decimal rounds away from zero to
    // -1.3.
    QTest::newRow("empty negative section borrows the first")
        << u"0.0;;zero"_s << -1.25 << u"-1.3"_s;
    // A zero section need not hold digits at all.
    QTest::newRow("zero section of plain text") << u"0.0;;zero"_s << 0.0 << u"zero"_s;
    QTest::newRow("empty format: the plain number") << QString() << 1234.5 << u"1234.5"_s;
    QTest::newRow("optional decimals drop trailing zeros") << u"0.##"_s << 2.5 << u"2.5"_s;
    // With every optional decimal zero, the point is left out too.
    QTest::newRow("optional decimals all zero: no point") << u"0.##"_s << 2.0 << u"2"_s;
    QTest::newRow("required leading zeros") << u"000"_s << 7.0 << u"007"_s;
    QTest::newRow("literals around the number") << u"$ #0.00 net"_s << 3.0 << u"$ 3.00 net"_s;
    // Infinity gives an empty string rather than digits.
    QTest::newRow("not finite: nothing") << totals << qInf() << QString();
}

void tst_DisplayFormat::text()
{
    QFETCH(QString, format);
    QFETCH(double, value);
    QFETCH(QString, expected);
    QCOMPARE(Controls::DisplayFormat(format).text(value), expected);
}

QTEST_MAIN(tst_DisplayFormat)
#include "tst_displayformat.moc"
