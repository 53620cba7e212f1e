#include "app/Unit1.h"
#include "app/startup.h"

#include "controls/calculatorpopup.h"
#include "controls/titleitem.h"

#include <QAccessible>
#include <QApplication>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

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
    if (!node || !node->isValid())
        return;
    const QString object = node->object() ? node->object()->objectName() : QString();
    nodes.append({ object, node->role(), node->text(QAccessible::Name), node->state() });
    lines.append(QString(depth * 2, u' ')
        + u"%1 \"%2\" %3"_s.arg(QString::number(int(node->role()), 16), nodes.last().name, object));
    for (int i = 0; i < node->childCount(); ++i)
        walk(node->child(i), depth + 1, nodes, lines);
}

} // namespace

class tst_Accessibility : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        m_form = std::make_unique<TfrmStart>();
        m_form->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
        QStringList lines;
        m_nodes.clear();
        walk(QAccessible::queryAccessibleInterface(m_form.get()), 0, m_nodes, lines);
        m_dump = lines.join(u'\n');
    }
    void cleanup() { m_form.reset(); }

    void everyControlShownHasAName()
    {
        const QStringList kinds = { u"Controls::SpeedButton"_s, u"Controls::Button"_s,
            u"Controls::CheckBox"_s, u"Controls::RadioButton"_s, u"Controls::Label"_s,
            u"Controls::SkinnedEdit"_s, u"Controls::ComboEdit"_s, u"Controls::SpinEdit"_s,
            u"Controls::CurrencyEdit"_s, u"Controls::TitleItem"_s, u"Controls::MonthCalendar"_s,
            u"Controls::EditButton"_s };
        // Each screen in turn, the accordion's picture open so its scroll bars show.
        m_form->ui.sFrameBar1->setAnimation(false);
        m_form->ui.sFrameBar1->open(1, false);
        for (int page = 0; page < m_form->ui.sPageControl1->pageCount(); ++page) {
            m_form->ui.sPageControl1->selectPage(page);
            QList<Node> nodes;
            QStringList lines;
            walk(QAccessible::queryAccessibleInterface(m_form.get()), 0, nodes, lines);
            for (const Node &node : nodes) {
                QObject *object = m_form->findChild<QObject *>(node.object);
                if (!object || !kinds.contains(QLatin1String(object->metaObject()->className()))
                    || node.state.invisible)
                    continue;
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
            << u"sPageControl3"_s << int(QAccessible::PageTabList) << QString();
        QTest::newRow("calendar") << u"sMonthCalendar1"_s << int(QAccessible::Grouping)
                                  << u"Calendar"_s;
        QTest::newRow("dashboard tabs")
            << u"sPageControl2"_s << int(QAccessible::PageTabList) << QString();
        QTest::newRow("month arrow by its function")
            << u"sSpeedButton13"_s << int(QAccessible::Button) << u"Next month"_s;
    }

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
        QCOMPARE(int(node->role()), role);
        QCOMPARE(node->text(QAccessible::Name), name);
    }

    void checkStateAndTabsFollowTheControls()
    {
        auto &ui = m_form->ui;
        QAccessibleInterface *box = QAccessible::queryAccessibleInterface(ui.sCheckBox7);
        QVERIFY(!box->state().checked);
        box->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QVERIFY(ui.sCheckBox7->isChecked());
        QVERIFY(box->state().checked);

        QAccessibleInterface *tabs
            = QAccessible::queryAccessibleInterface(ui.sPageControl3->tabBar());
        QStringList names;
        for (int i = 0; i < 4; ++i) {
            QAccessibleInterface *tab = tabs->child(i);
            QCOMPARE(tab->role(), QAccessible::PageTab);
            QCOMPARE(tab->parent(), tabs);
            QCOMPARE(tabs->indexOfChild(tab), i);
            QCOMPARE(tab->state().selected, i == 0);
            names.append(tab->text(QAccessible::Name));
        }
        QCOMPARE(
            names, (QStringList { u"General"_s, u"Quantities"_s, u"Prices"_s, u"Suggested"_s }));
        tabs->child(2)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(ui.sPageControl3->activePageIndex(), 2);
        QVERIFY(tabs->child(2)->state().selected);
    }

    void saleScreenSaysWhatItShows()
    {
        auto &ui = m_form->ui;
        ui.sPageControl1->selectPage(0);
        QAccessibleInterface *item0
            = QAccessible::queryAccessibleInterface(ui.sFrameBar1->items().at(0));
        QAccessibleInterface *item2
            = QAccessible::queryAccessibleInterface(ui.sFrameBar1->items().at(2));
        QCOMPARE(item2->text(QAccessible::Name), u"MANUFACTURER INFORMATION"_s);
        QVERIFY(item0->state().expandable && item0->state().expanded);
        QVERIFY(item2->state().expandable && item2->state().collapsed);
        ui.sFrameBar1->setAnimation(false);
        item2->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(item2->state().expanded);
        QVERIFY(item0->state().collapsed);

        QAccessibleInterface *total = QAccessible::queryAccessibleInterface(ui.sCurrencyEdit5);
        QCOMPARE(total->role(), QAccessible::EditableText);
        QCOMPARE(total->text(QAccessible::Value), u"48.00"_s);
        QCOMPARE(total->valueInterface()->currentValue().toDouble(), 48.0);

        ui.sCurrencyEdit2->showCalculator();
        Controls::CalculatorPopup *calculator = ui.sCurrencyEdit2->calculator();
        QAccessibleInterface *divide
            = QAccessible::queryAccessibleInterface(calculator->key(u"\u00f7"_s));
        QCOMPARE(divide->role(), QAccessible::Button);
        QCOMPARE(divide->text(QAccessible::Name), u"\u00f7"_s);
        calculator->close();
    }

    void calendarTellsItsDate()
    {
        auto &ui = m_form->ui;
        ui.sMonthCalendar1->setDate(QDate(2024, 3, 31));
        QAccessibleInterface *calendar = QAccessible::queryAccessibleInterface(ui.sMonthCalendar1);
        const QLocale locale = ui.sMonthCalendar1->locale();
        QCOMPARE(calendar->text(QAccessible::Value),
            locale.toString(QDate(2024, 3, 31), QLocale::LongFormat));
        ui.sSpeedButton12->click();
        QCOMPARE(calendar->text(QAccessible::Value),
            locale.toString(QDate(2024, 2, 29), QLocale::LongFormat));
    }

private:
    std::unique_ptr<TfrmStart> m_form;
    QList<Node> m_nodes;
    QString m_dump;
};

int main(int argc, char *argv[])
{
    App::prepareApplication();
    QApplication application(argc, argv);
    tst_Accessibility test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_accessibility.moc"
