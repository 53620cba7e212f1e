/*
 * Checks the skin options-file reader and writer, and the parsers for single option values. Whole
 * files go through Skin::parseOptionsFile(), whose result is read with ok(), error() and
 * dereference, then back out through Skin::writeOptionsFile(). Broken files must fail with a
 * message that names the line. Value tests feed raw text to one parser per kind, turn a success
 * into a short string, and compare either that string or the error text against one expected
 * column. A last pair checks where a borders mask places each state's picture and mask.
 */
#include "skin/optionsfile.h"
#include "skin/optionvalues.h"

#include <QTest>

class tst_OptionsFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void parsesSectionsInOrder()
    {
        // The text mixes CRLF and bare LF line ends, spaces around '=', a value holding '=', an
        // empty value and a section with no keys.
        const auto file
            = Skin::parseOptionsFile("[GLOBALINFO]\r\nVERSION=8.00\r\nDESCRIPTION=\r\n\r\n"
                                     "[TABR]\nSTATES = 3\nUNKNOWNKEY=a=b\n\n[EDIT]\r\n");
        QVERIFY2(file.ok(), qPrintable(file.error()));
        QCOMPARE(file->sections.size(), 3);
        QCOMPARE(file->sections.at(1).name, "TABR");
        QCOMPARE(file->sections.at(1).line, 5);
        const Skin::OptionsSection &tabr = *file->find("TABR");
        // The spaces around the '=' in "STATES = 3" are not part of the value.
        QCOMPARE(tabr.value("STATES"), "3");
        QCOMPARE(tabr.find("STATES")->line, 6);
        // Only the first '=' splits key from value; everything after it stays in the value.
        QCOMPARE(tabr.value("UNKNOWNKEY"), "a=b");
        // An empty value counts as present and comes back empty, not replaced by the default.
        QCOMPARE(file->find("GLOBALINFO")->value("DESCRIPTION", "absent"), "");
        // Section lookup is case-sensitive, so "tabr" does not find [TABR].
        QCOMPARE(file->find("tabr"), nullptr);
    }

    void writesCrlfWithBlankLinesBetweenSections()
    {
        const QByteArray text
            = "[GLOBALINFO]\r\nVERSION=8.00\r\n\r\n[TABR]\r\nSTATES=3\r\n\r\n[EDIT]\r\n";
        const auto file = Skin::parseOptionsFile(text);
        QVERIFY(file.ok());
        // Writing must give back the exact bytes: CRLF line ends, one blank line between sections
        // and none after the last.
        QCOMPARE(Skin::writeOptionsFile(*file), text);
    }

    void malformedFile_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("key before any section")
            << QByteArray("A=1\r\n") << "line 1: key before the first section";
        QTest::newRow("unclosed head")
            << QByteArray("[A]\r\n\r\n[B\r\n") << "line 3: malformed section head";
        QTest::newRow("empty head") << QByteArray("[ ]\r\n") << "line 1: empty section name";
        QTest::newRow("no equals sign")
            << QByteArray("[A]\r\nSTATES 3\r\n") << "line 2: expected KEY=value";
        QTest::newRow("empty key") << QByteArray("[A]\r\n=3\r\n") << "line 2: empty key";
        QTest::newRow("section twice")
            << QByteArray("[A]\r\n[B]\r\n[A]\r\n") << "line 3: section [A] appears twice";
        QTest::newRow("key twice")
            << QByteArray("[A]\r\nK=1\r\nK=2\r\n") << "line 3: key K appears twice in [A]";
        // The explicit length of 10 keeps the NUL byte and the CRLF after it, which a plain C
        // string would cut off.
        QTest::newRow("NUL byte") << QByteArray("[A]\r\nK=\0\r\n", 10)
                                  << "line 2: holds a NUL byte";
        // Five bytes of head plus 1 MiB of spaces make 1048581 bytes, five over the 1048576 limit;
        // the message names both sizes.
        QTest::newRow("larger than 1 MiB")
            << QByteArray("[A]\r\n") + QByteArray(1024 * 1024, ' ')
            << "options file of 1048581 bytes is larger than the 1048576 it may have";
    }

    void malformedFile()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, message);
        const auto file = Skin::parseOptionsFile(text);
        QVERIFY(!file.ok());
        // Only part of the message has to match, so any wording around the expected text is
        // allowed.
        QVERIFY2(file.error().contains(message), qPrintable(file.error()));
    }

    void values_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("expected"); // the parsed value, or "error: <message part>"

        // Colours are stored as blue, green, red from high byte to low. 6769665 is 0x674C01, so
        // red is 0x01, green 0x4C and blue 0x67, giving #014c67.
        QTest::newRow("colour is BGR") << "color" << QByteArray("6769665") << "#014c67";
        QTest::newRow("colour white") << "color" << QByteArray("16777215") << "#ffffff";
        QTest::newRow("colour negative") << "color" << QByteArray("-1") << "error: out of range";
        // The accepted range is 0 to 16777215, the largest 24-bit value, as the white row shows.
        QTest::newRow("colour above 24 bits")
            << "color" << QByteArray("16777216") << "error: out of range";
        QTest::newRow("colour word")
            << "color" << QByteArray("blue") << "error: not a colour number";
        QTest::newRow("number negative") << "number" << QByteArray("-1") << "-1";
        QTest::newRow("number huge")
            << "number" << QByteArray("99999999999") << "error: out of range";
        QTest::newRow("percent") << "percent" << QByteArray("57") << "57";
        QTest::newRow("percent above 100")
            << "percent" << QByteArray("101") << "error: not a percentage";
        // TRUE and False both parse, so case does not matter; other words such as YES are refused.
        QTest::newRow("bool TRUE") << "bool" << QByteArray("TRUE") << "true";
        QTest::newRow("bool False") << "bool" << QByteArray("False") << "false";
        QTest::newRow("bool other") << "bool" << QByteArray("YES") << "error: not TRUE or FALSE";
        // The fields are left, top, right, bottom, state count and masked. Right and bottom are
        // exclusive, so 136 − 91 gives width 45 and 102 − 72 gives height 30.
        QTest::newRow("picture") << "picture" << QByteArray("@0091@0072@0136@0102@3@1")
                                 << "91,72 45x30 3 1";
        QTest::newRow("picture short") << "picture" << QByteArray("@0091@0072@0136@0102@3")
                                       << "error: has 5 fields, expected 6";
        // A right edge equal to the left edge gives width 0, which is refused.
        QTest::newRow("picture empty rect")
            << "picture" << QByteArray("@0091@0072@0091@0102@3@1") << "error: empty or negative";
        QTest::newRow("picture no prefix")
            << "picture" << QByteArray("0091@0072@0136@0102@3@1") << "error: must start with '@'";
        QTest::newRow("picture zero states")
            << "picture" << QByteArray("@0@0@10@10@0@0") << "error: state count";
        // The first four numbers give the rect as in a picture; the next four are the left, top,
        // right and bottom borders; then come states, masked, draw mode and flag. The 45×30 rect
        // holds 3 states side by side, 15 wide each, and being masked its height is halved, so
        // each state is 15×15.
        QTest::newRow("borders mask")
            << "borders" << QByteArray("^0382^0128^0427^0158^0002^0000^0002^0000^3^1^5^1")
            << "382,128 45x30 2,0,2,0 3 1 5 1 state 15x15";
        // Unmasked and with one state, the whole 3×3 rect is the state.
        QTest::newRow("borders mask without mask")
            << "borders" << QByteArray("^0249^0010^0252^0013^0001^0001^0001^0001^1^0^1^1")
            << "249,10 3x3 1,1,1,1 1 0 1 1 state 3x3";
        QTest::newRow("borders mask eleven") << "borders" << QByteArray("^0^0^10^10^0^0^0^0^1^0^1")
                                             << "error: has 11 fields, expected 12";
        QTest::newRow("borders mask letter")
            << "borders" << QByteArray("^0^0^10^1x^0^0^0^0^1^0^1^1")
            << "error: \"1x\" is not a number";
        QTest::newRow("borders mask zero states")
            << "borders" << QByteArray("^0^0^10^10^0^0^0^0^0^0^1^1") << "error: state count";
        QTest::newRow("borders mask negative border")
            << "borders" << QByteArray("^0^0^10^10^-1^0^0^0^1^0^1^1") << "error: negative border";
        QTest::newRow("reference")
            << "reference" << QByteArray("!GLOWNORM.PNG!1!0!4!0000!0000!0000!0000!0")
            << "GLOWNORM.PNG 1,0,4,0,0,0,0,0";
        // With no fields after the name, the joined field list is empty, which leaves the trailing
        // space in the expected text.
        QTest::newRow("reference alone") << "reference" << QByteArray("!BG.JPG") << "BG.JPG ";
        QTest::newRow("reference no name")
            << "reference" << QByteArray("!!1") << "error: names no entry";
        // Each group of five holds a from colour, a to colour, a share, a mode and a fifth number
        // the output leaves out. Colours are BGR as above, so 16512 (0x004080) reads #804000.
        QTest::newRow("gradient") << "gradient"
                                  << QByteArray("16512;319999;75;0;0;319999;319999;22;1;0")
                                  << "#804000>#ffe104 75 0|#ffe104>#ffe104 22 1";
        // "N/A" yields an empty list, so the expected text is empty.
        QTest::newRow("gradient none") << "gradient" << QByteArray("N/A") << "";
        QTest::newRow("gradient four")
            << "gradient" << QByteArray("1;2;3;4") << "error: not groups of five";
        // A share of 300 is refused, and the error names the group by its number counting from 1.
        QTest::newRow("gradient bad share")
            << "gradient" << QByteArray("1;2;300;0;0") << "error: gradient group 1";
    }

    void values()
    {
        QFETCH(QString, kind);
        QFETCH(QByteArray, text);
        QFETCH(QString, expected);
        QString got;
        QString error;
        // Formats a colour as lowercase #rrggbb, the form the expected strings use.
        const auto name = [](QRgb rgb) { return QColor::fromRgb(rgb).name(); };
        if (kind == QLatin1String("color")) {
            const auto r = Skin::parseColor(text);
            got = r ? name(*r) : QString();
            error = r.error();
        } else if (kind == QLatin1String("number") || kind == QLatin1String("percent")) {
            const auto r = kind == QLatin1String("number") ? Skin::parseNumber(text)
                                                           : Skin::parsePercent(text);
            got = r ? QString::number(*r) : QString();
            error = r.error();
        } else if (kind == QLatin1String("bool")) {
            const auto r = Skin::parseBool(text);
            got = r ? QLatin1String(*r ? "true" : "false") : QString();
            error = r.error();
        } else if (kind == QLatin1String("picture")) {
            const auto r = Skin::parseMasterPicture(text);
            if (r) {
                got = QStringLiteral("%1,%2 %3x%4 %5 %6")
                          .arg(r->rect.x())
                          .arg(r->rect.y())
                          .arg(r->rect.width())
                          .arg(r->rect.height())
                          .arg(r->states)
                          .arg(int(r->masked));
            }
            error = r.error();
        } else if (kind == QLatin1String("borders")) {
            const auto r = Skin::parseBordersMask(text);
            if (r) {
                const QMargins b = r->borders;
                got = QStringLiteral("%1,%2 %3x%4 %5,%6,%7,%8 %9 %10 %11 %12 state %13x%14")
                          .arg(r->rect.x())
                          .arg(r->rect.y())
                          .arg(r->rect.width())
                          .arg(r->rect.height())
                          .arg(b.left())
                          .arg(b.top())
                          .arg(b.right())
                          .arg(b.bottom())
                          .arg(r->states)
                          .arg(int(r->masked))
                          .arg(r->drawMode)
                          .arg(r->flag)
                          .arg(r->stateSize().width())
                          .arg(r->stateSize().height());
            }
            error = r.error();
        } else if (kind == QLatin1String("reference")) {
            const auto r = Skin::parseEntryReference(text);
            if (r) {
                QStringList fields;
                for (int field : r->fields)
                    fields.append(QString::number(field));
                got = QString::fromLatin1(r->name) + QLatin1Char(' ')
                    + fields.join(QLatin1Char(','));
            }
            error = r.error();
        } else {
            const auto r = Skin::parseGradient(text);
            if (r) {
                QStringList groups;
                for (const Skin::GradientSegment &s : *r)
                    groups.append(QStringLiteral("%1>%2 %3 %4")
                                      .arg(name(s.from), name(s.to))
                                      .arg(s.share)
                                      .arg(s.mode));
                got = groups.join(QLatin1Char('|'));
            }
            error = r.error();
        }
        // Error rows hold "error: " followed by part of the message; mid(7) drops that
        // seven-character prefix before matching.
        if (expected.startsWith(QLatin1String("error: "))) {
            QVERIFY2(!error.isEmpty(), qPrintable(got));
            QVERIFY2(error.contains(expected.mid(7)), qPrintable(error));
        } else {
            QVERIFY2(error.isEmpty(), qPrintable(error));
            QCOMPARE(got, expected);
        }
    }

    void statePictures_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<QRect>("picture");
        QTest::addColumn<QRect>("mask");
        QTest::newRow("normal") << 0 << QRect(304, 0, 81, 31) << QRect(304, 31, 81, 31);
        QTest::newRow("hot") << 1 << QRect(385, 0, 81, 31) << QRect(385, 31, 81, 31);
        QTest::newRow("active") << 2 << QRect(466, 0, 81, 31) << QRect(466, 31, 81, 31);
        // A state past the last one gives the last state's rects instead of failing.
        QTest::newRow("beyond the last state")
            << 7 << QRect(466, 0, 81, 31) << QRect(466, 31, 81, 31);
    }

    void statePictures()
    {
        QFETCH(int, state);
        QFETCH(QRect, picture);
        QFETCH(QRect, mask);
        const auto green
            = Skin::parseBordersMask("^0304^0000^0547^0062^0040^0023^0040^0007^3^1^5^1");
        QVERIFY(green.ok());
        QCOMPARE(green->statePicture(state), picture);
        QCOMPARE(green->stateMask(state), mask);
    }
};

// QTEST_APPLESS_MAIN runs the slots without creating an application object.
QTEST_APPLESS_MAIN(tst_OptionsFile)
#include "tst_optionsfile.moc"
