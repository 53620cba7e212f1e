/*
 * Checks App::parseCommandLine and App::missingDisplay. parse runs each argument list through the
 * parser with "tamo" prepended as the program name. It then compares whether the program would
 * run, the skin file, the watch flag, the exit code and a text expected in the output or error.
 * missingDisplay sets the three display-related environment variables for each row, calls the
 * function and restores them. It then checks whether a message comes back and what it names.
 */
#include "app/commandline.h"
#include "app/startup.h"

#include <QTest>

using namespace Qt::StringLiterals;

class tst_CommandLine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once, before any row of either test.
    void initTestCase() { App::nameApplication(); }

    // runs means the result carries run settings; says must appear in output or error, and an
    // empty says matches anything because every string contains the empty string.
    void parse_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("runs");
        QTest::addColumn<QString>("skinFile");
        QTest::addColumn<bool>("watch");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("says");

        QTest::newRow("nothing") << QStringList() << true << QString() << false << 0 << QString();
        QTest::newRow("help") << QStringList { u"--help"_s } << false << QString() << false << 0
                              << u"--skin <file>"_s;
        QTest::newRow("version") << QStringList { u"--version"_s } << false << QString() << false
                                 << 0 << u"tamo "_s;
        QTest::newRow("skin file") << QStringList { u"--skin"_s, u"store.skin"_s } << true
                                   << u"store.skin"_s << false << 0 << QString();
        QTest::newRow("skin file, watched") << QStringList { u"--skin=store.skin"_s, u"--watch"_s }
                                            << true << u"store.skin"_s << true << 0 << QString();
        QTest::newRow("Qt's own options pass") << QStringList { u"-platform"_s, u"offscreen"_s }
                                               << true << QString() << false << 0 << QString();
        // Usage errors leave run empty and give exit code 2; help and version also leave it empty
        // but exit with 0.
        QTest::newRow("watch without a file") << QStringList { u"--watch"_s } << false << QString()
                                              << false << 2 << u"--watch needs --skin"_s;
        QTest::newRow("skin without its file") << QStringList { u"--skin"_s } << false << QString()
                                               << false << 2 << u"Missing value"_s;
        QTest::newRow("unknown option") << QStringList { u"--bogus"_s } << false << QString()
                                        << false << 2 << u"Unknown option 'bogus'"_s;
        QTest::newRow("stray argument") << QStringList { u"store.skin"_s } << false << QString()
                                        << false << 2 << u"unexpected argument \"store.skin\""_s;
    }

    void parse()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, runs);
        QFETCH(QString, skinFile);
        QFETCH(bool, watch);
        QFETCH(int, exitCode);
        QFETCH(QString, says);
        const App::CommandLine line = App::parseCommandLine(QStringList { u"tamo"_s } + arguments);
        QCOMPARE(line.run.has_value(), runs);
        QCOMPARE(line.exitCode, exitCode);
        if (runs) {
            QCOMPARE(line.run->skinFile, skinFile);
            QCOMPARE(line.run->watch, watch);
        }
        // Output and error are searched together, so a row need not say which stream carries its
        // text.
        QVERIFY2((line.output + line.error).contains(says), qPrintable(line.output + line.error));
        // Errors go to standard error, help and version to standard output.
        QCOMPARE(line.error.isEmpty(), exitCode == 0);
    }

    void missingDisplay_data()
    {
        QTest::addColumn<QByteArray>("platform");
        QTest::addColumn<QByteArray>("display");
        QTest::addColumn<QByteArray>("wayland");
        QTest::addColumn<bool>("missing");

        // qputenv sets an empty value rather than removing the variable, so this row expects an
        // empty value to count as absent.
        QTest::newRow("nothing set") << QByteArray() << QByteArray() << QByteArray() << true;
        QTest::newRow("X display") << QByteArray() << QByteArray(":0") << QByteArray() << false;
        QTest::newRow("Wayland display")
            << QByteArray() << QByteArray() << QByteArray("wayland-0") << false;
        // The offscreen platform needs no display, while an explicitly requested xcb still does.
        QTest::newRow("offscreen needs none")
            << QByteArray("offscreen") << QByteArray() << QByteArray() << false;
        QTest::newRow("xcb asked for, no display")
            << QByteArray("xcb") << QByteArray() << QByteArray() << true;
    }

    void missingDisplay()
    {
        QFETCH(QByteArray, platform);
        QFETCH(QByteArray, display);
        QFETCH(QByteArray, wayland);
        QFETCH(bool, missing);
        // The variables are saved and then restored right after the call, before any QCOMPARE, so
        // a failing check, which returns from the function, cannot leave them changed for later
        // rows.
        const QByteArray saved[]
            = { qgetenv("QT_QPA_PLATFORM"), qgetenv("DISPLAY"), qgetenv("WAYLAND_DISPLAY") };
        qputenv("QT_QPA_PLATFORM", platform);
        qputenv("DISPLAY", display);
        qputenv("WAYLAND_DISPLAY", wayland);
        const QString message = App::missingDisplay();
        qputenv("QT_QPA_PLATFORM", saved[0]);
        qputenv("DISPLAY", saved[1]);
        qputenv("WAYLAND_DISPLAY", saved[2]);
        QCOMPARE(!message.isEmpty(), missing);
        if (missing) {
            // A missing-display message names both variables and suggests the offscreen platform.
            QVERIFY(message.contains(u"DISPLAY"_s) && message.contains(u"WAYLAND_DISPLAY"_s));
            QVERIFY(message.contains(u"QT_QPA_PLATFORM=offscreen"_s));
        }
    }
};

// Creates a QCoreApplication rather than a QApplication.
QTEST_GUILESS_MAIN(tst_CommandLine)
#include "tst_commandline.moc"
