#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

struct Run
{
    int exitCode = -1;
    QJsonObject scene;
    QString err;
};

// The inspector run offscreen on the actions, with its dump read back.
Run inspect(const QStringList &actions)
{
    QStringList arguments;
    for (const QString &action : actions)
        arguments << u"--do"_s << action;
    arguments << u"--dump"_s << u"-"_s;
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(TAMO_INSPECT), arguments);
    process.waitForFinished(60000);
    return { process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
        QJsonDocument::fromJson(process.readAllStandardOutput()).object(),
        QString::fromLocal8Bit(process.readAllStandardError()) };
}

QJsonObject entry(const Run &run, const QString &name)
{
    for (const QJsonValue &object : run.scene.value(u"objects"_s).toArray()) {
        if (object.toObject().value(u"name"_s).toString() == name)
            return object.toObject();
    }
    return {};
}

QString focus(const Run &run)
{
    return run.scene.value(u"window"_s).toObject().value(u"focus"_s).toString();
}

// The sale screen with its accordion's picture item open: sScrollBox1 holds the photograph,
// taller and wider than the box, so both bars show.
const QStringList salePicture
    = { u"click:sSpeedButton2"_s, u"wait:300"_s, u"click:sFrameBar1Items1"_s, u"wait:600"_s };

// The scroll box is 331 × 330 with 16-pixel bars: the vertical bar's down arrow is at its
// bottom, above the horizontal bar.
const QString downArrow = u"sScrollBox1@323,306"_s;

int scrollY(const Run &run)
{
    const QJsonObject box = entry(run, u"sScrollBox1"_s);
    return box.contains(u"scrollY"_s) ? box.value(u"scrollY"_s).toInt() : -1;
}

} // namespace

class tst_SceneTool : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void keys_data();
    void keys();
    void wheelScrollsWhatIsUnderThePointer();
    void heldArrowRepeats();
    void refuses_data();
    void refuses();
};

// The window opens on the inventory screen, where sEdit2 sits between sSpinEdit2 and sCheckBox5
// in the tab order (app/Unit1.ui).
void tst_SceneTool::keys_data()
{
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QJsonValue>("value");

    QTest::newRow("Tab moves on") << QStringList { u"key:sEdit2:Tab"_s } << u"sCheckBox5"_s
                                  << u"sEdit2"_s << u"text"_s << QJsonValue(u"sEdit2"_s);
    QTest::newRow("Shift+Tab moves back")
        << QStringList { u"key:sEdit2:Shift+Tab"_s } << u"sSpinEdit2"_s << u"sEdit2"_s << u"text"_s
        << QJsonValue(u"sEdit2"_s);
    QTest::newRow("keys after Tab go to the next control")
        << QStringList { u"key:sEdit2:Tab, Space"_s } << u"sCheckBox5"_s << u"sCheckBox5"_s
        << u"checked"_s << QJsonValue(true);
    QTest::newRow("Ctrl+A, then typing replaces the text")
        << QStringList { u"key:sEdit2:Ctrl+A"_s, u"type:sEdit2:XYZ"_s } << u"sEdit2"_s
        << u"sEdit2"_s << u"text"_s << QJsonValue(u"XYZ"_s);
    QTest::newRow("Up raises the spin edit by one")
        << QStringList { u"key:sSpinEdit2:Up"_s } << u"sSpinEdit2"_s << u"sSpinEdit2"_s
        << u"value"_s << QJsonValue(1);
    // The dashboard's two radio buttons: the arrow keys move the check between them.
    QTest::newRow("an arrow key moves the radio check")
        << QStringList { u"click:sSpeedButton3"_s, u"wait:300"_s, u"key:sRadioButton1:Right"_s }
        << u"sRadioButton2"_s << u"sRadioButton2"_s << u"checked"_s << QJsonValue(true);
    QTest::newRow("End, then keys append")
        << QStringList { u"key:sEdit2:End"_s, u"key:sEdit2:Shift+Q, Q"_s } << u"sEdit2"_s
        << u"sEdit2"_s << u"text"_s << QJsonValue(u"sEdit2Qq"_s);
}

void tst_SceneTool::keys()
{
    QFETCH(QStringList, actions);
    QFETCH(QString, focus);
    QFETCH(QString, object);
    QFETCH(QString, key);
    QFETCH(QJsonValue, value);

    const Run run = inspect(actions);
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    QCOMPARE(::focus(run), focus);
    QCOMPARE(entry(run, object).value(key), value);
}

// The point is over the photograph, a child of the box that takes no wheel: the box gets it
// as Qt passes it up. Positive steps scroll up.
void tst_SceneTool::wheelScrollsWhatIsUnderThePointer()
{
    const Run down = inspect(salePicture + QStringList { u"wheel:sScrollBox1@150,150:-2"_s });
    QVERIFY2(down.exitCode == 0, qPrintable(down.err));
    QVERIFY2(scrollY(down) > 0, qPrintable(u"scrollY %1"_s.arg(scrollY(down))));

    const Run back = inspect(salePicture
        + QStringList { u"wheel:sScrollBox1@150,150:-2"_s, u"wheel:sScrollBox1@150,150:1"_s });
    QVERIFY2(back.exitCode == 0, qPrintable(back.err));
    QVERIFY2(scrollY(back) > 0 && scrollY(back) < scrollY(down),
        qPrintable(u"scrollY %1, then %2"_s.arg(scrollY(down)).arg(scrollY(back))));
}

// A click on the arrow scrolls one step; the button held there repeats it.
void tst_SceneTool::heldArrowRepeats()
{
    const Run click = inspect(salePicture + QStringList { u"click:"_s + downArrow });
    QVERIFY2(click.exitCode == 0, qPrintable(click.err));
    QVERIFY2(scrollY(click) > 0, qPrintable(u"scrollY %1"_s.arg(scrollY(click))));

    const Run held = inspect(salePicture
        + QStringList { u"press:"_s + downArrow, u"wait:1000"_s, u"release:"_s + downArrow });
    QVERIFY2(held.exitCode == 0, qPrintable(held.err));
    QVERIFY2(scrollY(held) > 2 * scrollY(click),
        qPrintable(u"one step %1, held %2"_s.arg(scrollY(click)).arg(scrollY(held))));
}

void tst_SceneTool::refuses_data()
{
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<QString>("error");

    QTest::newRow("keys to a hidden control")
        << QStringList { u"click:sSpeedButton2"_s, u"wait:300"_s, u"key:sEdit2:Tab"_s }
        << u"tamo-inspect: \"sEdit2\" is hidden: it cannot take the keyboard focus\n"_s;
    QTest::newRow("release without press")
        << QStringList { u"release:sEdit2"_s }
        << u"tamo-inspect: release on \"sEdit2\": no press holds the button\n"_s;
}

void tst_SceneTool::refuses()
{
    QFETCH(QStringList, actions);
    QFETCH(QString, error);

    const Run run = inspect(actions);
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.err, error);
}

QTEST_GUILESS_MAIN(tst_SceneTool)
#include "tst_scenetool.moc"
