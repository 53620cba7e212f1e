/*
 * Checks what a screen reader sees of the start form by asking QAccessible for the interfaces of
 * its controls and comparing roles, names, states, values, relations and hit-tests with what the
 * form shows. Each test gets a newly shown form from init and loses it in cleanup. walk flattens
 * the tree into Node records and a text dump for failure messages. missing and isInteractive
 * decide which nodes must carry a role, a name and a state, and describe turns a failing node into
 * something a reader of the log can find. Tests that change the form do it through accessibility
 * actions or typed keys, then read the tree again, so the tree has to follow the controls.
 */
#include "app/Unit1.h"
#include "app/startup.h"

#include "controls/calculatorpopup.h"
#include "controls/titleitem.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// One node as walked. The object is kept by its name, not a pointer, so a test can find it again
// with findChild. The name is empty when the node has no QObject or the object is unnamed.
struct Node
{
    QString object;
    QAccessible::Role role;
    QString name;
    QAccessible::State state;
};

// The tree as a screen reader walks it, from the window down; `lines` gets a readable dump.
void walk(QAccessibleInterface *node, int depth, QList<Node> &nodes, QStringList &lines)
{
    // A null or invalid interface ends only this branch; its siblings are still walked.
    if (!node || !node->isValid())
        return;
    // Parts with no QObject of their own are recorded with an empty object name.
    const QString object = node->object() ? node->object()->objectName() : QString();
    nodes.append({ object, node->role(), node->text(QAccessible::Name), node->state() });
    // Each line is indented two spaces per level of depth, so a node at depth 2 starts with four
    // spaces. It then gives the role in hex, the quoted accessible name and the object name.
    lines.append(QString(depth * 2, u' ')
        + u"%1 \"%2\" %3"_s.arg(QString::number(int(node->role()), 16), nodes.last().name, object));
    // Depth first, in child order, so every parent comes before its children in nodes and lines.
    for (int i = 0; i < node->childCount(); ++i)
        walk(node->child(i), depth + 1, nodes, lines);
}

// What a screen reader needs of something a user can work: what it is, what it is called and
// the state it is in. Empty when nothing is missing.
QString missing(QAccessibleInterface *node)
{
    // The checks run from most basic to most specific, and only the first gap is reported. A node
    // lacking both a role and a name reports "role".
    const QAccessible::Role role = node->role();
    // Client is the role a plain widget gets when it declares nothing of its own, so it counts as
    // no role here.
    if (role == QAccessible::NoRole || role == QAccessible::Client)
        return u"role"_s;
    if (node->text(QAccessible::Name).isEmpty())
        return u"name"_s;
    const QAccessible::State state = node->state();
    // Beyond a role and a name, only these roles need more: a state flag, or an interface through
    // which a reader gets text or a value. Every other role passes.
    switch (role) {
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
        return state.checkable ? QString() : u"checkable state"_s;
    case QAccessible::PageTab:
    case QAccessible::Cell:
        return state.selectable ? QString() : u"selectable state"_s;
    case QAccessible::EditableText:
        return node->textInterface() ? QString() : u"text"_s;
    case QAccessible::SpinBox:
    case QAccessible::ScrollBar:
        return node->valueInterface() ? QString() : u"value"_s;
    default:
        return {};
    }
}

// The object behind a node, by its name or, for an unnamed part, its class in its named owner.
QString describe(QAccessibleInterface *node)
{
    // A part with no QObject, such as a title-bar button, is described through its parent,
    // recursing upward until an object is found.
    QObject *object = node->object();
    if (!object)
        return u"a part of "_s + describe(node->parent());
    QString name = object->objectName();
    // Objects left unnamed, or carrying a qt_ internal name, are shown by class name and placed by
    // their parent's name. That parent name may itself be empty.
    if (name.isEmpty() || name.startsWith(u"qt_"_s)) {
        name = QLatin1String(object->metaObject()->className());
        if (object->parent())
            name += u" in "_s + object->parent()->objectName();
    }
    return name;
}

// Whether a node must be fully described: it takes focus, or it offers at least one action.
bool isInteractive(QAccessibleInterface *node)
{
    // A plain container that hands the keyboard to a part of its own (a tab widget to its tab
    // bar) is worked through that part, which is checked in its turn.
    if (const auto *widget = qobject_cast<const QWidget *>(node->object());
        widget && widget->focusProxy() && node->role() == QAccessible::Client)
        return false;
    // An action interface that lists no actions does not count.
    const QAccessibleActionInterface *actions = node->actionInterface();
    return node->state().focusable || (actions && !actions->actionNames().isEmpty());
}

} // namespace

class tst_Accessibility : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs before each test function and each data row, so every test starts from a newly built
    // form.
    void init()
    {
        m_form = std::make_unique<TfrmStart>();
        m_form->show();
        // Rectangle and hit-test checks need the window laid out on screen, so the test fails here
        // if it never becomes exposed.
        QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
        QStringList lines;
        m_nodes.clear();
        walk(QAccessible::queryAccessibleInterface(m_form.get()), 0, m_nodes, lines);
        m_dump = lines.join(u'\n');
    }
    // Destroying the form between tests keeps a selected page, a changed date or an open
    // calculator from carrying into the next test.
    void cleanup() { m_form.reset(); }

    void everyControlShownHasAName()
    {
        // Only these classes are checked, compared by the name their metaobject reports. A
        // subclass with another class name falls outside the check.
        const QStringList kinds = { u"Controls::SpeedButton"_s, u"Controls::Button"_s,
            u"Controls::CheckBox"_s, u"Controls::RadioButton"_s, u"Controls::Label"_s,
            u"Controls::SkinnedEdit"_s, u"Controls::ComboEdit"_s, u"Controls::SpinEdit"_s,
            u"Controls::CurrencyEdit"_s, u"Controls::TitleItem"_s, u"Controls::MonthCalendar"_s,
            u"Controls::EditButton"_s };
        // Each screen in turn, the accordion's picture open so its scroll bars show.
        m_form->ui.sFrameBar1->setAnimation(false);
        m_form->ui.sFrameBar1->open(1, false);
        // Each page is walked afresh after it is selected, because the tree follows which page is
        // shown.
        for (int page = 0; page < m_form->ui.sPageControl1->pageCount(); ++page) {
            m_form->ui.sPageControl1->selectPage(page);
            QList<Node> nodes;
            QStringList lines;
            walk(QAccessible::queryAccessibleInterface(m_form.get()), 0, nodes, lines);
            for (const Node &node : nodes) {
                QObject *object = m_form->findChild<QObject *>(node.object);
                // Controls on a page that is not shown can still be in the tree, marked invisible;
                // those are skipped.
                if (!object || !kinds.contains(QLatin1String(object->metaObject()->className()))
                    || node.state.invisible)
                    continue;
                // The message carries the whole dump of the page walked, so the nameless control
                // can be found in the tree.
                QVERIFY2(!node.name.isEmpty(),
                    qPrintable(node.object + u" has no name\n"_s + lines.join(u'\n')));
            }
        }
    }

    void controlsSayWhatTheyAre_data()
    {
        QTest::addColumn<QString>("object");
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("name");

        // Each row gives an object name, the expected role cast to int to fit the data column, and
        // the exact accessible name.
        QTest::newRow("pictogram button by its function")
            << u"sSpeedButton2"_s << int(QAccessible::Button) << u"Sale"_s;
        QTest::newRow("button by its caption")
            << u"sButton4"_s << int(QAccessible::Button) << u"ADD"_s;
        QTest::newRow("check box")
            << u"sCheckBox7"_s << int(QAccessible::CheckBox) << u"OH quantity required"_s;
        QTest::newRow("edit by its bound label")
            << u"sEdit2"_s << int(QAccessible::EditableText) << u"Scan or enter item"_s;
        QTest::newRow("label") << u"sLabel23"_s << int(QAccessible::StaticText)
                               << u"INVENTORY ITEM"_s;
        QTest::newRow("bottom tabs")
            << u"sPageControl3"_s << int(QAccessible::PageTabList) << u"Item pages"_s;
        QTest::newRow("calendar") << u"sMonthCalendar1"_s << int(QAccessible::Table)
                                  << u"Calendar"_s;
        QTest::newRow("dashboard tabs")
            << u"sPageControl2"_s << int(QAccessible::PageTabList) << u"Dashboard pages"_s;
        QTest::newRow("month arrow by its function")
            << u"sSpeedButton13"_s << int(QAccessible::Button) << u"Next month"_s;
    }

    // The widget's own interface is queried directly, not reached by walking, so the role and name
    // checked are those the control reports itself.
    void controlsSayWhatTheyAre()
    {
        QFETCH(QString, object);
        QFETCH(int, role);
        QFETCH(QString, name);
        QWidget *widget = m_form->findChild<QWidget *>(object);
        QVERIFY(widget);
        // A tab widget's tab list is its tab bar.
        if (auto *tabWidget = qobject_cast<QTabWidget *>(widget))
            widget = tabWidget->tabBar();
        QAccessibleInterface *node = QAccessible::queryAccessibleInterface(widget);
        QVERIFY(node);
        // Roles are compared as int because the data column holds int.
        QCOMPARE(int(node->role()), role);
        QCOMPARE(node->text(QAccessible::Name), name);
    }

    void checkStateAndTabsFollowTheControls()
    {
        auto &ui = m_form->ui;
        QAccessibleInterface *box = QAccessible::queryAccessibleInterface(ui.sCheckBox7);
        QVERIFY(!box->state().checked);
        // The toggle goes through the accessibility action, not the widget's API. Both the widget
        // and the interface's state must show the change afterwards.
        box->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QVERIFY(ui.sCheckBox7->isChecked());
        QVERIFY(box->state().checked);

        QAccessibleInterface *tabs
            = QAccessible::queryAccessibleInterface(ui.sPageControl3->tabBar());
        QStringList names;
        // The first four tabs are checked: role, parent link, index and selection. On a fresh form
        // only the first is selected.
        for (int i = 0; i < 4; ++i) {
            QAccessibleInterface *tab = tabs->child(i);
            QCOMPARE(tab->role(), QAccessible::PageTab);
            // parent and indexOfChild must lead back to the tab list and to i, so a reader moving
            // up or sideways lands where it started.
            QCOMPARE(tab->parent(), tabs);
            QCOMPARE(tabs->indexOfChild(tab), i);
            QCOMPARE(tab->state().selected, i == 0);
            names.append(tab->text(QAccessible::Name));
        }
        QCOMPARE(
            names, (QStringList { u"General"_s, u"Quantities"_s, u"Prices"_s, u"Suggested"_s }));
        // Pressing the third tab through its action must switch the control's page and move the
        // selected state with it.
        tabs->child(2)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(ui.sPageControl3->activePageIndex(), 2);
        QVERIFY(tabs->child(2)->state().selected);
    }

    void saleScreenSaysWhatItShows()
    {
        auto &ui = m_form->ui;
        ui.sPageControl1->selectPage(0);
        // Items 0 and 2 of the accordion: on the sale screen the first starts open and the third
        // closed.
        QAccessibleInterface *item0
            = QAccessible::queryAccessibleInterface(ui.sFrameBar1->items().at(0));
        QAccessibleInterface *item2
            = QAccessible::queryAccessibleInterface(ui.sFrameBar1->items().at(2));
        QCOMPARE(item2->text(QAccessible::Name), u"MANUFACTURER INFORMATION"_s);
        QVERIFY(item0->state().expandable && item0->state().expanded);
        QVERIFY(item2->state().expandable && item2->state().collapsed);
        // With animation off, the press opens the item at once and the states can be read without
        // waiting.
        ui.sFrameBar1->setAnimation(false);
        item2->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(item2->state().expanded);
        // Opening the third item must close the first.
        QVERIFY(item0->state().collapsed);

        QAccessibleInterface *total = QAccessible::queryAccessibleInterface(ui.sCurrencyEdit5);
        QCOMPARE(total->role(), QAccessible::EditableText);
        // The value text must read as the control shows it, and the value interface must give the
        // same amount as a number.
        QCOMPARE(total->text(QAccessible::Value), u"48.00"_s);
        QCOMPARE(total->valueInterface()->currentValue().toDouble(), 48.0);

        ui.sCurrencyEdit2->showCalculator();
        Controls::CalculatorPopup *calculator = ui.sCurrencyEdit2->calculator();
        QAccessibleInterface *divide
            = QAccessible::queryAccessibleInterface(calculator->key(u"\u00f7"_s));
        QCOMPARE(divide->role(), QAccessible::Button);
        QCOMPARE(divide->text(QAccessible::Name), u"Divide"_s);
        // The popup is closed before cleanup, so the form is destroyed with no popup open.
        calculator->close();
    }

    void calendarTellsItsDate()
    {
        auto &ui = m_form->ui;
        ui.sMonthCalendar1->setDate(QDate(2024, 3, 31));
        QAccessibleInterface *calendar = QAccessible::queryAccessibleInterface(ui.sMonthCalendar1);
        const QLocale locale = ui.sMonthCalendar1->locale();
        // The expected text comes from the calendar's own locale in long format, so the check
        // holds under any locale.
        QCOMPARE(calendar->text(QAccessible::Value),
            locale.toString(QDate(2024, 3, 31), QLocale::LongFormat));
        // This button moves the calendar one month back. The day clamps to the end of that shorter
        // month, and the value text must follow.
        ui.sSpeedButton12->click();
        QCOMPARE(calendar->text(QAccessible::Value),
            locale.toString(QDate(2024, 2, 29), QLocale::LongFormat));
    }

    // Every screen, with the accordion's picture open and a calculator dropped down: whatever can
    // be worked says what it is, its name and its state.
    void everythingWorkableIsDescribed()
    {
        auto &ui = m_form->ui;
        ui.sFrameBar1->setAnimation(false);
        ui.sFrameBar1->open(1, false);
        for (int page = 0; page < ui.sPageControl1->pageCount(); ++page) {
            ui.sPageControl1->selectPage(page);
            if (page == 0)
                ui.sCurrencyEdit2->showCalculator();
            // A std::function lets the lambda call itself. A failed QVERIFY2 returns only from the
            // current call, so currentTestFailed stops the rest of the walk.
            std::function<void(QAccessibleInterface *)> check = [&](QAccessibleInterface *node) {
                if (!node || !node->isValid() || QTest::currentTestFailed())
                    return;
                // What is hidden (another screen, a page not shown) has no place on the screen.
                if (node->state().invisible) {
                    QVERIFY2(node->rect().isEmpty(), qPrintable(describe(node) + u" is placed"_s));
                } else if (isInteractive(node)) {
                    const QString lacks = missing(node);
                    QVERIFY2(lacks.isEmpty(),
                        qPrintable(u"%1 \"%2\" (role %3) has no %4\n"_s.arg(describe(node),
                            node->text(QAccessible::Name), QString::number(node->role(), 16),
                            lacks)));
                }
                for (int i = 0; i < node->childCount(); ++i)
                    check(node->child(i));
            };
            // The walk starts at the application, so the calculator popup's window is reached as
            // well as the form.
            check(QAccessible::queryAccessibleInterface(qApp));
            // A failure inside check does not leave this function, so it is tested here to stop at
            // the first failing page.
            if (QTest::currentTestFailed())
                return;
            // The calculator opened on page 0 is closed after that page's walk, so later pages are
            // walked without it.
            if (page == 0)
                ui.sCurrencyEdit2->calculator()->close();
        }
    }

    void windowIsANamedFrameWithItsButtons()
    {
        QAccessibleInterface *window = QAccessible::queryAccessibleInterface(m_form.get());
        QCOMPARE(window->role(), QAccessible::Window);
        QCOMPARE(window->text(QAccessible::Name), u"tamo"_s);
        QStringList buttons;
        for (int i = 0; i < window->childCount(); ++i) {
            QAccessibleInterface *child = window->child(i);
            // Only children with no QObject of their own and a button role are collected, in child
            // order.
            if (!child->object() && child->role() == QAccessible::Button) {
                QCOMPARE(child->parent(), window);
                QCOMPARE(window->indexOfChild(child), i);
                // Each button must lie inside the window's rectangle and be what childAt returns
                // at its centre, so pointing at it finds it.
                QVERIFY(window->rect().contains(child->rect()));
                QCOMPARE(
                    window->childAt(child->rect().center().x(), child->rect().center().y()), child);
                buttons.append(child->text(QAccessible::Name));
            }
        }
        // Order matters: the names must match in child order.
        QCOMPARE(buttons, (QStringList { u"Minimize"_s, u"Close"_s }));
    }

    void toolbarMarksTheScreenShown_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("checked");

        // Each row names the toolbar button pressed and the one expected to be checked afterwards.
        // The log-out row expects none of the three checked.
        QTest::newRow("sale") << u"sSpeedButton2"_s << u"sSpeedButton2"_s;
        QTest::newRow("dashboard") << u"sSpeedButton3"_s << u"sSpeedButton3"_s;
        QTest::newRow("inventory") << u"sSpeedButton4"_s << u"sSpeedButton4"_s;
        QTest::newRow("log out") << u"sSpeedButton1"_s << QString();
    }

    void toolbarMarksTheScreenShown()
    {
        QFETCH(QString, button);
        QFETCH(QString, checked);
        auto *pressed = m_form->findChild<QAbstractButton *>(button);
        // The button is pressed through its accessibility action, as a screen reader would press
        // it.
        QAccessible::queryAccessibleInterface(pressed)->actionInterface()->doAction(
            QAccessibleActionInterface::pressAction());
        for (const QString &screen :
            { u"sSpeedButton2"_s, u"sSpeedButton3"_s, u"sSpeedButton4"_s }) {
            QAccessibleInterface *node
                = QAccessible::queryAccessibleInterface(m_form->findChild<QWidget *>(screen));
            QCOMPARE(node->role(), QAccessible::Button);
            QVERIFY(node->state().checkable);
            QCOMPARE(node->state().checked, screen == checked);
            // Each description must contain a function-key hint; only its "(F" opening is checked.
            QVERIFY(node->text(QAccessible::Description).contains(u"(F"_s));
        }
    }

    void calculatorIsADialogInTheTree()
    {
        auto &ui = m_form->ui;
        ui.sPageControl1->selectPage(0);
        ui.sCurrencyEdit2->showCalculator();
        Controls::CalculatorPopup *calculator = ui.sCurrencyEdit2->calculator();
        QAccessibleInterface *edit = QAccessible::queryAccessibleInterface(ui.sCurrencyEdit2);
        QAccessibleInterface *dialog = QAccessible::queryAccessibleInterface(calculator);
        // The popup sits under its edit in the tree, and the edit lists it among its children, so
        // the link holds both ways.
        QCOMPARE(dialog->parent(), edit);
        QCOMPARE(edit->child(edit->indexOfChild(dialog)), dialog);
        QCOMPARE(dialog->role(), QAccessible::Dialog);
        QCOMPARE(dialog->text(QAccessible::Name), u"Calculator"_s);
        QVERIFY(dialog->state().focusable);
        const QRect zero = QAccessible::queryAccessibleInterface(calculator->key(u"0"_s))->rect();
        // Hit-testing goes down from the window to the key under the point.
        QAccessibleInterface *hit = QAccessible::queryAccessibleInterface(m_form.get());
        // Each step asks the current node for its child at the key's centre. The loop ends when
        // childAt gives null, leaving hit at the deepest node reached.
        for (QAccessibleInterface *inner = hit; inner;
             inner = inner->childAt(zero.center().x(), zero.center().y()))
            hit = inner;
        QCOMPARE(hit->object(), calculator->key(u"0"_s));
        calculator->close();
    }

    void editsAreLabelledByTheirLabels_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("label");

        // Each edit's label is expected under the edit's own name with BoundLabel added.
        QTest::newRow("item entry") << u"sEdit1"_s << u"sEdit1BoundLabel"_s;
        QTest::newRow("combo edit") << u"sComboEdit4"_s << u"sComboEdit4BoundLabel"_s;
        QTest::newRow("spin edit") << u"sSpinEdit2"_s << u"sSpinEdit2BoundLabel"_s;
    }

    void editsAreLabelledByTheirLabels()
    {
        QFETCH(QString, edit);
        QFETCH(QString, label);
        QAccessibleInterface *node
            = QAccessible::queryAccessibleInterface(m_form->findChild<QWidget *>(edit));
        const auto labels = node->relations(QAccessible::Label);
        // Exactly one Label relation, and it must point at the bound label object.
        QCOMPARE(labels.size(), 1);
        QCOMPARE(labels.first().first->object()->objectName(), label);
    }

    void valuesAndRanges()
    {
        auto &ui = m_form->ui;
        QAccessibleInterface *spin = QAccessible::queryAccessibleInterface(ui.sSpinEdit2);
        QCOMPARE(spin->role(), QAccessible::SpinBox);
        QCOMPARE(spin->valueInterface()->currentValue().toInt(), ui.sSpinEdit2->value());
        // Only that the range is not empty is asserted; the bounds themselves come from the
        // control.
        QVERIFY(spin->valueInterface()->minimumValue().toInt()
            < spin->valueInterface()->maximumValue().toInt());

        // A value with a fraction checks that the value interface gives the amount without
        // rounding.
        ui.sCurrencyEdit5->setValue(1234.5);
        QAccessibleInterface *total = QAccessible::queryAccessibleInterface(ui.sCurrencyEdit5);
        QAccessibleValueInterface *value = total->valueInterface();
        QCOMPARE(value->currentValue().toDouble(), 1234.5);
        // Only the bounds' reach is asserted: negative amounts are allowed, and the maximum is
        // very large.
        QVERIFY(value->minimumValue().toDouble() < 0);
        QVERIFY(value->maximumValue().toDouble() >= 1e14);
        // The text interface, read from its first to its last character, must give the text the
        // control shows.
        QCOMPARE(total->textInterface()->text(0, total->textInterface()->characterCount()),
            ui.sCurrencyEdit5->text());
        // One object with a named button, not an unnamed part.
        QCOMPARE(total->childCount(), 1);
        QCOMPARE(total->child(0)->role(), QAccessible::Button);
        QCOMPARE(total->child(0)->text(QAccessible::Name), u"Calculator"_s);
    }

    void calendarIsATableOfTheMonth()
    {
        auto &ui = m_form->ui;
        // The calendar is on page 1.
        ui.sPageControl1->selectPage(1);
        ui.sMonthCalendar1->setDate(QDate(2024, 2, 14));
        QAccessibleInterface *calendar = QAccessible::queryAccessibleInterface(ui.sMonthCalendar1);
        QAccessibleTableInterface *table = calendar->tableInterface();
        QVERIFY(table);
        // Seven columns by six rows is enough for any month, wherever its first day falls.
        QCOMPARE(table->columnCount(), 7);
        QCOMPARE(table->rowCount(), 6);
        const QLocale locale = ui.sMonthCalendar1->locale();
        // The description names the shown month and year in the calendar's locale.
        QCOMPARE(calendar->text(QAccessible::Description),
            locale.toString(QDate(2024, 2, 1), u"MMMM yyyy"));
        // One selected cell, the day that was set, named by its day number.
        QCOMPARE(table->selectedCellCount(), 1);
        QAccessibleInterface *day = table->selectedCells().first();
        QCOMPARE(day->role(), QAccessible::Cell);
        QCOMPARE(day->text(QAccessible::Name), u"14"_s);
        QVERIFY(day->state().selected);
        // The cell is found again by hit-testing its centre, and it knows its table, so the way
        // down and the way back up agree.
        QCOMPARE(calendar->childAt(day->rect().center().x(), day->rect().center().y()), day);
        QCOMPARE(day->tableCellInterface()->table(), calendar);
    }

    // What a keyboard user changes shows in the tree at once. (The events that announce it reach
    // only an active bridge, which no test platform has.)
    void changesShowInTheTree_data()
    {
        // Each row gives the widget focused, the keys typed, the object whose node is read, a
        // child index (-1 for the node itself) and the state expected.
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("object");
        QTest::addColumn<int>("child");
        QTest::addColumn<QString>("state");

        // The indexes follow the grid set up in the test function: the set day is cell 17 counting
        // from 0. Right moves one day to cell 18; Down moves one week, seven cells, to 24.
        QTest::newRow("a day by the arrow keys")
            << u"sMonthCalendar1"_s << u"Right"_s << u"sMonthCalendar1"_s << 18 << u"selected"_s;
        QTest::newRow("the focused day")
            << u"sMonthCalendar1"_s << u"Down"_s << u"sMonthCalendar1"_s << 24 << u"focused"_s;
        // Right on the bottom tabs selects the second tab, index 1.
        QTest::newRow("a bottom tab by the arrow keys")
            << u"sPageControl3"_s << u"Right"_s << u"sPageControl3"_s << 1 << u"selected"_s;
        // F3 typed while an edit has focus must check the dashboard button; -1 reads the button's
        // own node.
        QTest::newRow("the screen shown")
            << u"sComboEdit4"_s << u"F3"_s << u"sSpeedButton3"_s << -1 << u"checked"_s;
        QTest::newRow("an accordion item opening")
            << u"sFrameBar1Items2"_s << u"Space"_s << u"sFrameBar1Items2"_s << -1 << u"expanded"_s;
    }

    void changesShowInTheTree()
    {
        QFETCH(QString, focus);
        QFETCH(QString, keys);
        QFETCH(QString, object);
        QFETCH(int, child);
        QFETCH(QString, state);
        auto &ui = m_form->ui;
        ui.sFrameBar1->setAnimation(false);
        // March 2024 begins on a Friday: with Monday first, the 14th is the grid's 18th cell.
        ui.sMonthCalendar1->setFirstDayOfWeek(Qt::Monday);
        ui.sMonthCalendar1->setDate(QDate(2024, 3, 14));
        QWidget *target = m_form->findChild<QWidget *>(focus);
        QVERIFY(target);
        // The page holding the target is shown first, or the widget could not take focus.
        for (int page = 0; page < ui.sPageControl1->pageCount(); ++page) {
            if (ui.sPageControl1->pages().at(page)->isAncestorOf(target))
                ui.sPageControl1->selectPage(page);
        }
        // Keys reach the focus widget only once the window is active.
        QApplication::setActiveWindow(m_form.get());
        QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
        target->setFocus(Qt::TabFocusReason);
        // The keys go to whatever holds focus after setFocus, which may be a focus proxy rather
        // than the target itself.
        QTest::keySequence(QApplication::focusWidget(), QKeySequence(keys));

        QObject *changed = m_form->findChild<QObject *>(object);
        // As in controlsSayWhatTheyAre, a tab widget's selection is read from its tab bar.
        if (auto *tabs = qobject_cast<QTabWidget *>(changed))
            changed = tabs->tabBar();
        QAccessibleInterface *node = QAccessible::queryAccessibleInterface(changed);
        if (child >= 0)
            node = node->child(child);
        // Any state name other than the first three is read as expanded.
        const auto has = [&] {
            const QAccessible::State now = node->state();
            return state == u"selected"_s ? bool(now.selected)
                : state == u"focused"_s   ? bool(now.focused)
                : state == u"checked"_s   ? bool(now.checked)
                                          : bool(now.expanded);
        };
        // A shortcut works its button as a click does, once the button has been seen down.
        QTRY_VERIFY2(has(), qPrintable(object + u" is not "_s + state));
    }

private:
    std::unique_ptr<TfrmStart> m_form;
    QList<Node> m_nodes;
    QString m_dump;
};

int main(int argc, char *argv[])
{
    // Runs before the QApplication is built, so whatever it sets up is in place when the
    // application starts.
    App::prepareApplication();
    QApplication application(argc, argv);
    tst_Accessibility test;
    // qExec runs each private slot in turn, with init before and cleanup after each one.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_accessibility.moc"
