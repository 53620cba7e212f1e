/*
 * Checks Style::coveredByBackgrounds, which gives the part of a host widget, in host coordinates,
 * that its skinned children's opaque backgrounds cover. Each covered row builds a 300 × 200 host
 * with one QFrame child, sets its skinSection property and geometry, changes one setting chosen by
 * Setup and compares the region returned after the host is shown. Only an opaque, visible,
 * updating, unmasked, large enough child with a section and a skinned style covers anything; a cut
 * corner removes the row it cuts, and a parent clips the region.
 */
#include "elementskin.h"

#include "style/coveredbackgrounds.h"
#include "style/skinstyle.h"

#include <QApplication>
#include <QFrame>
#include <QTest>

namespace {

// How the control over the host is set up besides its section and geometry.
enum class Setup {
    // The control as the other rows need it, with no setting changed.
    Plain,
    Hidden,
    UpdatesHeld,
    PaintsItself,
    Masked,
    // The control sits in a child widget at parentGeometry that is hidden.
    InHiddenParent,
    InParent,
    // The skinSection property is never set.
    NoSection,
    // The control is given a SkinStyle whose manager has no active skin.
    UnskinnedStyle
};

} // namespace

// Registering Setup lets it be a QTest data column and a QFETCH type.
Q_DECLARE_METATYPE(Setup)

class tst_CoveredBackgrounds : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        ElementSkin::activate(m_manager);
        QVERIFY(m_manager.isActive());
        QApplication::setStyle(new Style::SkinStyle(&m_manager));
    }

    void covered_data()
    {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<QRegion>("expected");
        const QString edit = QStringLiteral("EDIT");
        const QRect large(10, 10, 200, 100);
        QTest::newRow("opaque section") << edit << large << Setup::Plain << QRegion(large);
        QTest::newRow("translucent section")
            << QStringLiteral("GLASS") << large << Setup::Plain << QRegion();
        // The corner section leaves out the control's first row, so the covered region starts one
        // row lower and is one row shorter: y 11, height 99.
        QTest::newRow("a cut corner: the rows below it")
            << QStringLiteral("CORNER") << large << Setup::Plain << QRegion(10, 11, 200, 99);
        // A 100 × 100 control covers nothing while the 200 × 100 one above covers its whole rect;
        // only these two sizes are tested.
        QTest::newRow("too small to be worth leaving out")
            << edit << QRect(10, 10, 100, 100) << Setup::Plain << QRegion();
        QTest::newRow("hidden") << edit << large << Setup::Hidden << QRegion();
        QTest::newRow("updates held") << edit << large << Setup::UpdatesHeld << QRegion();
        QTest::newRow("paints itself") << edit << large << Setup::PaintsItself << QRegion();
        QTest::newRow("masked") << edit << large << Setup::Masked << QRegion();
        QTest::newRow("in a hidden parent") << edit << large << Setup::InHiddenParent << QRegion();
        // The control overhangs its parent on every side, so the covered region is the parent's
        // whole geometry in host coordinates.
        QTest::newRow("clipped by its parent")
            << edit << QRect(-10, -10, 300, 300) << Setup::InParent << QRegion(parentGeometry);
        QTest::newRow("no section") << edit << large << Setup::NoSection << QRegion();
        QTest::newRow("a style without a skin")
            << edit << large << Setup::UnskinnedStyle << QRegion();
    }

    void covered()
    {
        QFETCH(QString, section);
        QFETCH(QRect, geometry);
        QFETCH(Setup, setup);
        QFETCH(QRegion, expected);
        // A widget does not own the style it is given; it must outlive the widget.
        Style::SkinManager inactive;
        Style::SkinStyle unskinned(&inactive);
        QWidget host;
        host.resize(300, 200);
        QWidget *parent = &host;
        // Only the two parent setups add the intermediate widget; it is visible just for InParent.
        if (setup == Setup::InParent || setup == Setup::InHiddenParent) {
            parent = new QWidget(&host);
            parent->setGeometry(parentGeometry);
            parent->setVisible(setup == Setup::InParent);
        }
        auto *control = new QFrame(parent);
        if (setup != Setup::NoSection)
            control->setProperty("skinSection", section);
        control->setGeometry(geometry);
        if (setup == Setup::UnskinnedStyle)
            control->setStyle(&unskinned);
        // Hiding the control explicitly keeps it hidden when the host is shown below.
        control->setVisible(setup != Setup::Hidden);
        control->setUpdatesEnabled(setup != Setup::UpdatesHeld);
        // WA_OpaquePaintEvent marks a widget that paints all of itself.
        control->setAttribute(Qt::WA_OpaquePaintEvent, setup == Setup::PaintsItself);
        if (setup == Setup::Masked)
            control->setMask(QRegion(0, 0, 20, 20, QRegion::Ellipse));
        host.show();
        // The host is shown first so that the children's visibility reflects the setup.
        QCOMPARE(Style::coveredByBackgrounds(&host), expected);
    }

private:
    // A constexpr static lets both the data rows and the test body use the same parent rect.
    static constexpr QRect parentGeometry { 50, 20, 200, 150 };
    Style::SkinManager m_manager;
};

QTEST_MAIN(tst_CoveredBackgrounds)
#include "tst_coveredbackgrounds.moc"
