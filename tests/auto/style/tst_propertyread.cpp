/*
 * Checks that Style::readProperty gives the same value QObject::property would: a declared
 * property, the same name at another index in another class, one declared by a base class or by
 * QObject, a dynamic property, an absent one and a null object. Each read is done twice so a kept
 * index is also exercised. An absent property and a null object both give an invalid QVariant.
 */
#include "style/propertyread.h"

#include <QTest>
#include <QTimer>

namespace {

// Two classes declaring a property of the same name at different indexes.
class Early : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int margin READ margin CONSTANT)
public:
    // Here margin is Early's first declared property and reads 1.
    int margin() const { return 1; }
};

// Declares spacing before margin, so margin's index differs from Early's and reads 2.
class Late : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int spacing READ spacing CONSTANT)
    Q_PROPERTY(int margin READ margin CONSTANT)
public:
    int spacing() const { return 5; }
    int margin() const { return 2; }
};

// Declares nothing itself; its margin comes from Late.
class LateChild : public Late
{
    Q_OBJECT
};

} // namespace

class tst_PropertyRead : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsAsQObjectDoes_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("declared") << "early" << QByteArray("margin") << QVariant(1);
        QTest::newRow("same name, another class") << "late" << QByteArray("margin") << QVariant(2);
        QTest::newRow("declared by the base") << "child" << QByteArray("margin") << QVariant(2);
        QTest::newRow("declared by QObject")
            << "early" << QByteArray("objectName") << QVariant(QStringLiteral("named"));
        // skinSection is set with setProperty at run time on the Early object only.
        QTest::newRow("dynamic") << "early" << QByteArray("skinSection")
                                 << QVariant(QStringLiteral("PANEL"));
        QTest::newRow("dynamic on one object only")
            << "late" << QByteArray("skinSection") << QVariant();
        // A QTimer has no margin property.
        QTest::newRow("absent") << "timer" << QByteArray("margin") << QVariant();
        QTest::newRow("no object") << "none" << QByteArray("margin") << QVariant();
    }

    void readsAsQObjectDoes()
    {
        QFETCH(QString, kind);
        QFETCH(QByteArray, name);
        QFETCH(QVariant, expected);
        Early early;
        early.setObjectName(QStringLiteral("named"));
        early.setProperty("skinSection", QStringLiteral("PANEL"));
        Late late;
        LateChild child;
        QTimer timer;
        // Any kind not listed, such as "none", selects a null object.
        const QObject *object = kind == "early" ? static_cast<QObject *>(&early)
            : kind == "late"                    ? static_cast<QObject *>(&late)
            : kind == "child"                   ? static_cast<QObject *>(&child)
            : kind == "timer"                   ? static_cast<QObject *>(&timer)
                                                : nullptr;
        // Twice: the second read finds the index the first one kept.
        for (int read = 0; read < 2; ++read)
            QCOMPARE(Style::readProperty(object, name.constData()), expected);
    }
};

QTEST_MAIN(tst_PropertyRead)
#include "tst_propertyread.moc"
