/*
 * Tests how a SkinManager chooses and activates a skin. A name is set and a list of internal skins
 * is supplied, in either order, and the manager activates the entry whose name matches. Success is
 * reported through isActive, skin, painter and the skinChanged signal; failure is reported through
 * a warning and lastError. The last test checks that every entry in Controls::inertSettings names
 * a property that really exists on one of six listed classes.
 */
#include "testskin.h"

#include "controls/form.h"
#include "controls/framebar.h"
#include "controls/inertsettings.h"
#include "controls/label.h"
#include "controls/monthcalendar.h"
#include "controls/windowskinprovider.h"
#include "style/skinmanager.h"

#include "skin/skindata.h"

#include <QSignalSpy>
#include <QTest>

using Style::SkinManager;

using namespace Qt::StringLiterals;

class tst_SkinManager : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void activation_data();
    void activation();
    void nameGivenBeforeTheSkinsActivatesWhenTheyArrive();
    void switchingToAnUnknownNameDropsTheSkin();
    void inertSettingsNameRealProperties();
};

void tst_SkinManager::activation_data()
{
    QTest::addColumn<QString>("skinName");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("active");
    QTest::addColumn<QString>("error");

    QTest::newRow("matching name") << u"Test"_s << TestSkin::container() << true << QString();
    // Names are matched case-sensitively, so "test" does not find the skin registered as "Test".
    QTest::newRow("name differs in case")
        << u"test"_s << TestSkin::container() << false << u"no internal skin named \"test\""_s;
    QTest::newRow("not a packed skin") << u"Test"_s << QByteArray("PK\x03\x04 not a skin") << false
                                       << u"Loaded data is not a packed skin file"_s;
}

void tst_SkinManager::activation()
{
    QFETCH(QString, skinName);
    QFETCH(QByteArray, data);
    QFETCH(bool, active);
    QFETCH(QString, error);

    SkinManager manager;
    QSignalSpy changed(&manager, &SkinManager::skinChanged);
    // A failed activation logs one warning that begins with "cannot activate " and ends in the
    // error text; the error is escaped so its quotes match literally.
    if (!active)
        QTest::ignoreMessage(QtWarningMsg,
            QRegularExpression(u"^cannot activate .*"_s + QRegularExpression::escape(error)));
    manager.setSkinName(skinName);
    // The name is set first and the skins arrive afterwards, so activation happens when the list
    // is supplied.
    manager.setInternalSkins({ { u"Test"_s, Qt::black, 0, 0, data } });
    QCOMPARE(manager.isActive(), active);
    // skinChanged fires once on success and not at all on failure, since no skin was active
    // before.
    QCOMPARE(changed.count(), active ? 1 : 0);
    QVERIFY2(manager.lastError().contains(error), qPrintable(manager.lastError()));
    if (active) {
        // A working skin exposes its sections, looked up here by name.
        QVERIFY(manager.skin()->indexOf("TOOLBUTTON") >= 0);
        QVERIFY(manager.painter());
    }
}

void tst_SkinManager::nameGivenBeforeTheSkinsActivatesWhenTheyArrive()
{
    SkinManager manager;
    manager.setSkinName(u"Test"_s);
    QVERIFY(!manager.isActive());
    manager.setInternalSkins({ TestSkin::internalSkin() });
    QVERIFY(manager.isActive());
    // Once active, the manager is expected to be reported as the default manager.
    QCOMPARE(SkinManager::defaultManager(), &manager);
}

void tst_SkinManager::switchingToAnUnknownNameDropsTheSkin()
{
    SkinManager manager;
    TestSkin::activate(manager);
    QSignalSpy changed(&manager, &SkinManager::skinChanged);
    QTest::ignoreMessage(QtWarningMsg, "cannot activate no internal skin named \"Other\"");
    // Unlike the failures in activation, this manager already had a skin, so losing it counts as a
    // change and emits skinChanged once.
    manager.setSkinName(u"Other"_s);
    QVERIFY(!manager.isActive());
    QCOMPARE(manager.skin(), nullptr);
    QCOMPARE(changed.count(), 1);
}

// The list stays true when a property is renamed or removed.
void tst_SkinManager::inertSettingsNameRealProperties()
{
    const QList<const QMetaObject *> classes = { &SkinManager::staticMetaObject,
        &Controls::WindowSkinProvider::staticMetaObject, &Controls::Form::staticMetaObject,
        &Controls::FrameBar::staticMetaObject, &Controls::MonthCalendar::staticMetaObject,
        &Controls::Label::staticMetaObject };
    for (const Controls::InertSetting &setting : Controls::inertSettings) {
        // Each setting carries a class name and a property name; the class is found among the
        // listed meta-objects by comparing className.
        const auto meta = std::find_if(classes.cbegin(), classes.cend(),
            [&](const QMetaObject *m) { return qstrcmp(m->className(), setting.className) == 0; });
        // A class missing from the list fails with its name as the message, and so does a property
        // the class does not declare.
        QVERIFY2(meta != classes.cend(), setting.className);
        QVERIFY2((*meta)->indexOfProperty(setting.property) >= 0, setting.property);
    }
}

QTEST_MAIN(tst_SkinManager)
#include "tst_skinmanager.moc"
