/*
 * Checks the "focus" field that Inspect::dumpScene reports for a window: a named line edit gives
 * its own name, an unnamed editor inside a named widget gives that widget's name, and a window
 * with no focused widget gives JSON null.
 */
#include "tools/inspect/scenedump.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;

class tst_SceneDump : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void focus_data();
    void focus();
};

void tst_SceneDump::focus_data()
{
    QTest::addColumn<QString>("focused");
    QTest::addColumn<QJsonValue>("reported");

    QTest::newRow("named edit") << u"plain"_s << QJsonValue(u"plain"_s);
    // The editor inside a composite control has no name: the control stands for it.
    QTest::newRow("unnamed editor") << u"editor"_s << QJsonValue(u"composite"_s);
    QTest::newRow("nothing") << QString() << QJsonValue(QJsonValue::Null);
}

void tst_SceneDump::focus()
{
    QFETCH(QString, focused);
    QFETCH(QJsonValue, reported);

    QWidget window;
    window.setObjectName(u"window"_s);
    auto *plain = new QLineEdit(&window);
    plain->setObjectName(u"plain"_s);
    auto *composite = new QWidget(&window);
    composite->setObjectName(u"composite"_s);
    composite->move(0, 40);
    auto *editor = new QLineEdit(composite);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    // An empty name clears the focus of whichever widget holds it after activation, so no widget
    // in the window has focus.
    if (focused.isEmpty())
        QApplication::focusWidget()->clearFocus();
    else
        (focused == u"plain"_s ? plain : editor)->setFocus();
    // The window's entry is read under its object name, "window".
    QCOMPARE(Inspect::dumpScene(&window).value(u"window"_s).toObject().value(u"focus"_s), reported);
}

QTEST_MAIN(tst_SceneDump)
#include "tst_scenedump.moc"
