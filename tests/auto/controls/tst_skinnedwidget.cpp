/*
 * Tests how SkinnedWidget builds its cached picture. A transparent skinned child must show exactly
 * the pixels of the skinned parent behind it, even through plain widgets or a scrolled viewport.
 * It must also follow when the parent's section or state changes, or when anything between them
 * moves. Probe adds a state setter and two painted parts, so tests can change the parent's state
 * and check that content parts are drawn over the section. Scene builds the nested layout that
 * childFollowsWhatLiesBehindIt uses, and cachePicture is read directly, often without the window
 * being shown.
 */
#include "testskin.h"

#include "controls/panel.h"
#include "controls/skinnedwidget.h"

#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

using namespace Qt::StringLiterals;
using Controls::Panel;
using Controls::SkinnedWidget;
using Skin::State;

namespace {

// A skinned control whose state tests set, and which draws two parts of its own.
class Probe : public SkinnedWidget
{
public:
    using SkinnedWidget::setSkinState;
    using SkinnedWidget::SkinnedWidget;
    bool parts = false;

protected:
    // Content is declared only when parts is set, so a plain Probe paints just its section.
    bool hasContent() const override { return parts; }
    void paintContent(QPainter &painter, State) const override
    {
        if (!parts)
            return;
        // A TOOLBUTTON section in the Hot state fills the 6 by 6 square at (2, 2), and the
        // BICONCLOSE picture in the Active state fills the 10 by 10 square at (20, 2);
        // partsPaintOverThePicture samples inside each.
        paintSection(painter, u"TOOLBUTTON"_s, State::Hot, QRect(2, 2, 6, 6));
        paintGlobalPicture(painter, "BICONCLOSE", State::Active, QRect(20, 2, 10, 10));
    }
};

// A skinned parent, two plain widgets, then a transparent skinned child with a caption (so it
// keeps a picture of its own that shows the parent through).
struct Scene
{
    QWidget window;
    // Members are initialised in declaration order, so each widget's parent already exists when it
    // is created; reordering them would hand a widget a parent that is not yet created.
    Probe *parent = new Probe(&window);
    QWidget *outer = new QWidget(parent);
    QWidget *inner = new QWidget(outer);
    Panel *child = new Panel(inner);

    Scene()
    {
        window.resize(300, 120);
        parent->setGeometry(0, 0, 300, 120);
        parent->setSkinSection(u"TOOLBAR"_s);
        outer->setGeometry(20, 10, 200, 100);
        inner->setGeometry(10, 10, 150, 80);
        child->setGeometry(30, 20, 40, 30);
        child->setSkinSection(u"CHECKBOX"_s);
        child->setCaption(u"."_s);
    }

    // The child's top-left pixel and the parent's pixel under it.
    std::pair<QRgb, QRgb> pixels() const
    {
        // For the layout above, the child's origin maps to (20 + 10 + 30, 10 + 10 + 20) = (60, 40)
        // in the parent.
        const QPoint at = child->mapTo(parent, QPoint());
        return { child->cachePicture().pixel(0, 0), parent->cachePicture().pixel(at) };
    }
};

} // namespace

class tst_SkinnedWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        m_manager = std::make_unique<Style::SkinManager>();
        TestSkin::activate(*m_manager);
    }
    void cleanup() { m_manager.reset(); }

    void childFollowsWhatLiesBehindIt_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("parent's section") << u"section"_s;
        QTest::newRow("parent's state") << u"state"_s;
        QTest::newRow("a plain widget between them moves") << u"move"_s;
        QTest::newRow("the child itself moves") << u"child"_s;
    }

    void childFollowsWhatLiesBehindIt()
    {
        QFETCH(QString, change);
        Scene scene;
        // Every row except "section" first gives the parent the section its change needs:
        // TOOLBUTTON, whose states differ, for the state row, and GRAD for the two move rows, so
        // that shifting the child changes what lies behind it.
        if (change != u"section"_s)
            scene.parent->setSkinSection(change == u"state"_s ? u"TOOLBUTTON"_s : u"GRAD"_s);
        // Not shown, so a state change takes effect at once instead of fading.
        const auto [before, parentBefore] = scene.pixels();
        // Before any change, the child's corner matches the parent beneath it.
        QCOMPARE(before, parentBefore);

        if (change == u"section"_s)
            scene.parent->setSkinSection(u"GRAD"_s);
        else if (change == u"state"_s)
            scene.parent->setSkinState(State::Active);
        else if (change == u"move"_s)
            scene.outer->move(scene.outer->pos() + QPoint(60, 0));
        else
            scene.child->move(scene.child->pos() + QPoint(60, 0));

        const auto [after, parentAfter] = scene.pixels();
        QCOMPARE(after, parentAfter);
        // The change must also be visible; otherwise matching pixels would prove nothing.
        QVERIFY(after != before);
    }

    void contentInAScrolledViewport()
    {
        QWidget window;
        window.resize(200, 100);
        auto *parent = new Panel(&window);
        parent->setGeometry(window.rect());
        parent->setSkinSection(u"GRAD"_s);
        auto *area = new QScrollArea(parent);
        area->setGeometry(10, 10, 180, 80);
        area->setFrameShape(QFrame::NoFrame);
        // The viewport and the content paint no background, so the child shows the parent's
        // picture straight through them.
        area->viewport()->setAutoFillBackground(false);
        auto *content = new QWidget;
        content->resize(600, 60);
        auto *child = new Panel(content);
        child->setGeometry(100, 10, 40, 30);
        child->setSkinSection(u"CHECKBOX"_s);
        child->setCaption(u"."_s);
        area->setWidget(content);
        content->setAutoFillBackground(false);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // The child sits at x = 100 in the content and the area at x = 10, so the child maps to
        // (110, 20) in the parent unscrolled and to (30, 20) after scrolling by 80.
        for (const int scroll : { 0, 80 }) {
            area->horizontalScrollBar()->setValue(scroll);
            const QPoint at = child->mapTo(parent, QPoint());
            QCOMPARE(child->cachePicture().pixel(0, 0), parent->cachePicture().pixel(at));
        }
    }

    void partsPaintOverThePicture()
    {
        QWidget window;
        window.resize(60, 20);
        auto *probe = new Probe(&window);
        probe->setGeometry(window.rect());
        probe->setSkinSection(u"TOOLBAR"_s);
        probe->parts = true;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QImage &picture = probe->cachePicture();
        // The Hot square and the Active picture each show their own colour, and the point (50,
        // 15), outside both parts, shows the TOOLBAR section.
        QCOMPARE(picture.pixel(5, 5), TestSkin::buttonColors[1]);
        QCOMPARE(picture.pixel(25, 5), TestSkin::buttonColors[2]);
        QCOMPARE(picture.pixel(50, 15), TestSkin::toolbarColor);
    }

    // A section that cannot be drawn as the skin asks says so once, however often it is painted.
    void drawingFailureIsLoggedOnce()
    {
        QWidget window;
        auto *first = new Panel(&window);
        auto *second = new Panel(&window);
        QTest::ignoreMessage(QtWarningMsg,
            QRegularExpression(u"^Test: cannot draw \\[BROKEN\\] .*outside the 64 × 64 master"_s));
        // Two panels with the same section are each forced to draw through cachePicture, while the
        // single expected warning covers both.
        for (Panel *panel : { first, second }) {
            panel->resize(40, 30);
            panel->setSkinSection(u"BROKEN"_s);
            panel->cachePicture();
        }
    }

private:
    std::unique_ptr<Style::SkinManager> m_manager;
};

QTEST_MAIN(tst_SkinnedWidget)
#include "tst_skinnedwidget.moc"
