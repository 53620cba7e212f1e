/*
 * Tests PageControl, whose TabSheet children are its pages, and PageControlLayout, a value that
 * places the tab strip and the page rectangle. Pages join the control as they are created as its
 * children, and an active page named before they exist is still found. selectPage and
 * setActivePage decide which page alone is visible; activePageChanged fires on every real change,
 * while changed fires only for a click or key. Host builds three pages, a, b and c, with hidden
 * tabs and c active; the focus and pointer tests run in a shown, active window.
 */
#include "testskin.h"

#include "controls/pagecontrol.h"
#include "controls/pagecontrollayout.h"
#include "controls/tabsheet.h"
#include "style/skinstyle.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
using Controls::PageControl;
using Controls::TabSheet;

class tst_PageControl : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void activePageNamedBeforeThePagesExist();
    void selectPage_data();
    void selectPage();
    void noPage();
    void layout_data();
    void layout();
    void buttonsLightUnderThePointer();
    void keyboardFollowsIntoThePageShown();
    void onlyTheUsersChoiceIsReported_data();
    void onlyTheUsersChoiceIsReported();
};

namespace {
// Three pages with hidden tabs, c active, in a shown 300 × 200 control; each test that uses it
// builds a fresh one.
struct Host
{
    PageControl control;
    QList<TabSheet *> sheets;

    Host()
    {
        control.resize(300, 200);
        for (const auto &name : { u"a"_s, u"b"_s, u"c"_s }) {
            // Each sheet is a child of the control and is deleted with it.
            auto *sheet = new TabSheet(&control);
            sheet->setObjectName(name);
            sheet->setTabVisible(false);
            sheets.append(sheet);
        }
        control.setActivePageName(u"c"_s);
        control.show();
    }
};
} // namespace

void tst_PageControl::activePageNamedBeforeThePagesExist()
{
    PageControl control;
    control.resize(300, 200);
    control.setActivePageName(u"second"_s);
    auto *first = new TabSheet(&control);
    first->setObjectName(u"first"_s);
    auto *second = new TabSheet(&control);
    second->setObjectName(u"second"_s);
    control.show();
    QCOMPARE(control.pageCount(), 2);
    // The name set before any page existed resolves once "second" is added, giving index 1.
    QCOMPARE(control.activePageIndex(), 1);
    QCOMPARE(second->pageIndex(), 1);
    QVERIFY(second->isVisible());
    QVERIFY(!first->isVisible());
}

void tst_PageControl::selectPage_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("tabTypeOfB");
    QTest::addColumn<int>("expected");

    QTest::newRow("first") << 0 << int(TabSheet::Tab) << 0;
    QTest::newRow("same page again") << 2 << int(TabSheet::Tab) << 2;
    // Indexes out of range are ignored, leaving c active.
    QTest::newRow("below range") << -1 << int(TabSheet::Tab) << 2;
    QTest::newRow("past the end") << 3 << int(TabSheet::Tab) << 2;
    // A page whose tab acts as a button cannot be made the active page.
    QTest::newRow("page acting as a button") << 1 << int(TabSheet::Button) << 2;
}

void tst_PageControl::selectPage()
{
    QFETCH(int, index);
    QFETCH(int, tabTypeOfB);
    QFETCH(int, expected);
    Host host;
    host.sheets[1]->setTabType(TabSheet::TabType(tabTypeOfB));
    QSignalSpy changed(&host.control, &PageControl::activePageChanged);
    host.control.selectPage(index);
    QCOMPARE(host.control.activePageIndex(), expected);
    // Only a real move away from page 2 emits the signal; choosing 2 again or a refused index
    // emits nothing.
    QCOMPARE(changed.count(), expected == 2 ? 0 : 1);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(host.sheets[i]->isVisible(), i == expected);
        // Hidden tabs leave no strip: every page fills the control.
        QCOMPARE(host.sheets[i]->geometry(), host.control.rect());
    }
}

void tst_PageControl::noPage()
{
    Host host;
    // Clearing the active page hides every page and gives index -1, yet selectPage still works
    // afterwards.
    host.control.setActivePage(nullptr);
    QCOMPARE(host.control.activePageIndex(), -1);
    QCOMPARE(host.control.activePage(), nullptr);
    for (const TabSheet *sheet : host.sheets)
        QVERIFY(!sheet->isVisible());
    host.control.selectPage(1);
    QCOMPARE(host.control.activePage(), host.sheets[1]);
}

void tst_PageControl::layout_data()
{
    using Controls::PageControlLayout;
    QTest::addColumn<int>("edge");
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("tabHeight");
    QTest::addColumn<QList<int>>("widths");
    QTest::addColumn<QRect>("page");
    QTest::addColumn<QList<QRect>>("tabs");

    const int tabs = PageControlLayout::Tabs;
    const int buttons = PageControlLayout::Buttons;
    QTest::newRow("tabs hidden: the page fills the control")
        << int(PageControlLayout::Bottom) << tabs << 24 << QList<int> {} << QRect(0, 0, 810, 423)
        << QList<QRect> {};
    // The page loses the 24 px strip height, 423 - 24 = 399; tabs start 2 px in and touch: the
    // second starts at 2 + 70 = 72.
    QTest::newRow("bottom tabs touch, from a small inset")
        << int(PageControlLayout::Bottom) << tabs << 24 << QList<int> { 70, 90 }
        << QRect(0, 0, 810, 399) << QList<QRect> { QRect(2, 399, 70, 24), QRect(72, 399, 90, 24) };
    QTest::newRow("top tabs") << int(PageControlLayout::Top) << tabs << 24 << QList<int> { 70 }
                              << QRect(0, 24, 810, 399) << QList<QRect> { QRect(2, 0, 70, 24) };
    // Buttons start at x 0 with a 3 px gap between them (73 = 70 + 3), and the page starts 3 px
    // below the strip at y 27.
    QTest::newRow("buttons stand apart, and apart from the page")
        << int(PageControlLayout::Top) << buttons << 24 << QList<int> { 70, 90 }
        << QRect(0, 27, 810, 396) << QList<QRect> { QRect(0, 0, 70, 24), QRect(73, 0, 90, 24) };
    // On the left edge the tab height becomes the strip's width, and each tab's width runs
    // downwards.
    QTest::newRow("left") << int(PageControlLayout::Left) << tabs << 30 << QList<int> { 50 }
                          << QRect(30, 0, 780, 423) << QList<QRect> { QRect(0, 2, 30, 50) };
    // The page's height drops to 0 and the tab is cut to the control's height of 423.
    QTest::newRow("strip deeper than the control")
        << int(PageControlLayout::Bottom) << tabs << 500 << QList<int> { 70 } << QRect(0, 0, 810, 0)
        << QList<QRect> { QRect(2, 0, 70, 423) };
}

void tst_PageControl::layout()
{
    using Controls::PageControlLayout;
    QFETCH(int, edge);
    QFETCH(int, style);
    QFETCH(int, tabHeight);
    QFETCH(QList<int>, widths);
    QFETCH(QRect, page);
    QFETCH(QList<QRect>, tabs);
    const PageControlLayout layout(QRect(0, 0, 810, 423), PageControlLayout::Edge(edge), tabHeight,
        widths, PageControlLayout::Style(style));
    QCOMPARE(layout.pageRect(), page);
    QCOMPARE(layout.tabRects(), tabs);
    for (qsizetype i = 0; i < tabs.size(); ++i)
        QCOMPARE(layout.tabAt(tabs.at(i).center()), int(i));
    // (805, 5) lies beyond every tab in every row, so it hits none.
    QCOMPARE(layout.tabAt(QPoint(805, 5)), -1);
}

// Buttons answer the pointer as every button does, though hot tracking is off.
void tst_PageControl::buttonsLightUnderThePointer()
{
    Style::SkinManager manager;
    TestSkin::activate(manager);
    // QApplication takes ownership of the style set here, and every widget that follows draws with
    // the test skin.
    QApplication::setStyle(new Style::SkinStyle(&manager));
    PageControl control;
    control.resize(300, 200);
    control.setTabStyle(PageControl::Buttons);
    for (const auto &name : { u"one"_s, u"two"_s }) {
        auto *sheet = new TabSheet(&control);
        sheet->setObjectName(name);
        sheet->setCaption(name);
        sheet->setTabSkin(u"TOOLBUTTON"_s);
    }
    control.setActivePageName(u"one"_s);
    control.show();
    QVERIFY(QTest::qWaitForWindowExposed(&control));
    QVERIFY(!control.hotTrack());
    const QRect second = control.tabs().at(1).rect;
    // The left border of the test skin's TOOLBUTTON pictures is the state's colour.
    const QPoint border(second.left(), second.center().y());
    // Index 0 of buttonColors is the colour with no pointer over the button, index 1 the colour
    // with the pointer on it.
    QCOMPARE(control.grab().toImage().pixel(border), TestSkin::buttonColors[0]);
    QTest::mouseMove(control.windowHandle(), second.center());
    QCOMPARE(control.grab().toImage().pixel(border), TestSkin::buttonColors[1]);
    // Leaving the buttons brings the first colour back.
    QTest::mouseMove(control.windowHandle(), QPoint(150, 150));
    QCOMPARE(control.grab().toImage().pixel(border), TestSkin::buttonColors[0]);
}

namespace {
// Records the reason given with its latest focus-in event.
struct FocusProbe : QWidget
{
    using QWidget::QWidget;
    Qt::FocusReason reason = Qt::NoFocusReason;
    void focusInEvent(QFocusEvent *event) override { reason = event->reason(); }
};
} // namespace

// Hiding the page that holds the keyboard hands it to the page shown, not as a Tab press
// would (which lights keyboard cues), and never to a page that stays hidden.
void tst_PageControl::keyboardFollowsIntoThePageShown()
{
    Host host;
    QList<FocusProbe *> probes;
    for (TabSheet *sheet : host.sheets) {
        probes.append(new FocusProbe(sheet));
        probes.last()->setFocusPolicy(Qt::StrongFocus);
        probes.last()->show();
    }
    host.control.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&host.control));
    // Focus starts inside page c, the active one.
    probes[2]->setFocus();
    QCOMPARE(QApplication::focusWidget(), probes[2]);
    host.control.selectPage(0);
    QCOMPARE(QApplication::focusWidget(), probes[0]);
    // The reason is OtherFocusReason, not the one a Tab press would give.
    QCOMPARE(probes[0]->reason, Qt::OtherFocusReason);
    // Page b stays hidden, so its probe never gets focus.
    QVERIFY(!probes[1]->hasFocus());
}

void tst_PageControl::onlyTheUsersChoiceIsReported_data()
{
    QTest::addColumn<bool>("tabsShown");
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("expectedPage");
    QTest::addColumn<int>("reports");

    QTest::newRow("click on a tab") << true << u"click"_s << 1 << 1;
    QTest::newRow("Ctrl+Tab") << true << u"ctrl+tab"_s << 1 << 1;
    QTest::newRow("arrow key on the tabs") << true << u"right"_s << 1 << 1;
    QTest::newRow("the program") << true << u"program"_s << 1 << 0;
    // A control whose tabs are hidden holds screens the program switches; a Ctrl+Tab typed
    // inside one must not switch them behind its back.
    QTest::newRow("Ctrl+Tab, tabs hidden") << false << u"ctrl+tab"_s << 0 << 0;
}

void tst_PageControl::onlyTheUsersChoiceIsReported()
{
    QFETCH(bool, tabsShown);
    QFETCH(QString, how);
    QFETCH(int, expectedPage);
    QFETCH(int, reports);
    QWidget window;
    window.resize(320, 220);
    auto *control = new PageControl(&window);
    control->setGeometry(10, 10, 300, 200);
    QList<QLineEdit *> fields;
    for (const auto &name : { u"a"_s, u"b"_s }) {
        auto *sheet = new TabSheet(control);
        sheet->setObjectName(name);
        sheet->setCaption(name);
        sheet->setTabVisible(tabsShown);
        fields.append(new QLineEdit(sheet));
    }
    control->setActivePageName(u"a"_s);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QSignalSpy changed(control, &PageControl::changed);
    if (how == u"click") {
        // The tab's rectangle is in the control's coordinates; the click goes to the window, so it
        // is mapped there.
        const QPoint tab = control->mapTo(&window, control->tabs().at(1).rect.center());
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, tab);
    } else if (how == u"ctrl+tab") {
        // Ctrl+Tab is typed inside a field on page a, as a user would.
        fields.at(0)->setFocus();
        QTest::keyClick(fields.at(0), Qt::Key_Tab, Qt::ControlModifier);
    } else if (how == u"right") {
        control->setFocus();
        // The key goes to whichever widget holds focus once the control has asked for it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    } else {
        // A change made by the program moves the page but is not reported.
        control->selectPage(1);
    }
    QCOMPARE(control->activePageIndex(), expectedPage);
    QCOMPARE(changed.count(), reports);
}

QTEST_MAIN(tst_PageControl)
#include "tst_pagecontrol.moc"
