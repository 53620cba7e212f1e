/*
 * Drives the TfrmStart form through its dashboard page and checks layout, label text and colours,
 * month stepping in the calendar, radio exclusion, button-style tab switching, buttons that change
 * nothing, and keyboard focus order. init installs a manual animation clock before the form is
 * built and shown. cleanup destroys the form before uninstalling the clock. Each test that needs
 * the dashboard calls showDashboard, which clicks the button that opens it and moves the clock
 * forward. scene wraps the inspector's dump so two dumps can be compared across a click, and main
 * prepares the application before QApplication is built.
 */
#include "app/Unit1.h"
#include "app/startup.h"

#include "controls/animationcover.h"
#include "controls/editbutton.h"
#include "skin/color.h"
#include "style/animationclock.h"
#include "style/manualclock.h"
#include "style/skinlook.h"
#include "tools/inspect/scenedump.h"

#include <QApplication>
#include <QJsonArray>
#include <QTest>

using namespace Qt::StringLiterals;

class tst_Dashboard : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void picturesWaitUntilShown();
    void laidOutAsGiven();
    void labelsKeepTheirTextAndColours();
    void calendarButtonsStepTheMonth_data();
    void calendarButtonsStepTheMonth();
    void radioButtonsExcludeEachOther();
    void buttonTabsSwitchPages_data();
    void buttonTabsSwitchPages();
    void buttonsThatDoNothing_data();
    void buttonsThatDoNothing();
    void tabOrder();

private:
    void showDashboard();
    QJsonArray scene() const;

    // Installed as the AnimationClock instance for each test and moved forward here through
    // advance().
    std::unique_ptr<Style::ManualClock> m_clock;
    // Rebuilt by init for each test function, so each test starts from a newly constructed form.
    std::unique_ptr<TfrmStart> m_form;
};

void tst_Dashboard::init()
{
    // The clock is installed before the form is constructed, so anything the form sets up during
    // construction already sees the manual clock.
    m_clock = std::make_unique<Style::ManualClock>();
    Style::AnimationClock::setInstance(m_clock.get());
    m_form = std::make_unique<TfrmStart>();
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
}

void tst_Dashboard::cleanup()
{
    // The form goes first while the clock is still installed and alive; only then is the instance
    // cleared and the clock freed.
    m_form.reset();
    Style::AnimationClock::setInstance(nullptr);
    m_clock.reset();
}

void tst_Dashboard::showDashboard()
{
    QTest::mouseClick(m_form->ui.sSpeedButton3, Qt::LeftButton);
    // Moves the manual clock forward by 100, so any animation the click started on this clock can
    // run to its end.
    m_clock->advance(100);
    // Runs deletions queued with deleteLater, so widgets removed after the switch are really gone
    // when tests count children.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // A failure here returns only from this helper, not from the calling test.
    QVERIFY(m_form->ui.sTabSheet2->isVisible());
}

// What the scene says, less the pointer's hover on the button just clicked.
QJsonArray tst_Dashboard::scene() const
{
    // QJsonArray hands out copies, so each entry is taken out, stripped of skinState and put back
    // with replace.
    QJsonArray objects = Inspect::dumpScene(m_form.get()).value(u"objects"_s).toArray();
    for (qsizetype i = 0; i < objects.size(); ++i) {
        QJsonObject entry = objects.at(i).toObject();
        entry.remove(u"skinState"_s);
        objects.replace(i, entry);
    }
    return objects;
}

// The dashboard is not shown at start-up, so its picture is read only when it is.
void tst_Dashboard::picturesWaitUntilShown()
{
    const auto &ui = m_form->ui;
    // Before the dashboard is shown, the image already has its 48 × 48 size but no picture.
    QVERIFY(!ui.Image1->isPictureLoaded());
    QCOMPARE(ui.Image1->size(), QSize(48, 48));
    showDashboard();
    // Lets queued events run so the load triggered by showing the page can happen.
    QTest::qWait(0);
    QVERIFY(ui.Image1->isPictureLoaded());
    QCOMPARE(ui.Image1->picture().size(), QSize(48, 48));
    QVERIFY(ui.Image1->picture().hasAlphaChannel());
}

void tst_Dashboard::laidOutAsGiven()
{
    const auto &ui = m_form->ui;
    const QList<std::pair<Controls::Panel *, QRect>> cards = {
        { ui.sPanel2, { 32, 12, 295, 151 } },
        { ui.sPanel5, { 32, 166, 295, 123 } },
        { ui.sPanel8, { 32, 292, 295, 113 } },
        { ui.sPanel12, { 32, 408, 295, 192 } },
        { ui.sPanel15, { 939, 12, 295, 210 } },
        { ui.sPanel18, { 939, 223, 295, 104 } },
        { ui.sPanel20, { 939, 328, 295, 104 } },
        { ui.sPanel24, { 940, 434, 295, 168 } },
    };
    // Each card is a CHECKBOX panel with exactly two direct panel children, a 40-row BARTITLE on
    // top and a BARPANEL below it, both inset one pixel; for sPanel2 (height 151) the body is 109
    // high, covering rows 41..149 and leaving row 150 for the border.
    for (const auto &[outer, geometry] : cards) {
        QCOMPARE(outer->geometry(), geometry);
        QCOMPARE(outer->skinSection(), u"CHECKBOX"_s);
        const auto parts = outer->findChildren<Controls::Panel *>(Qt::FindDirectChildrenOnly);
        QCOMPARE(parts.size(), 2);
        const auto title = std::find_if(parts.cbegin(), parts.cend(),
            [](auto *p) { return p->skinSection() == u"BARTITLE"_s; });
        const auto body = std::find_if(parts.cbegin(), parts.cend(),
            [](auto *p) { return p->skinSection() == u"BARPANEL"_s; });
        QVERIFY(title != parts.cend() && body != parts.cend());
        QCOMPARE((*title)->geometry(), QRect(1, 1, 293, 40));
        QCOMPARE((*body)->geometry(), QRect(1, 41, 293, geometry.height() - 42));
    }
    QCOMPARE(ui.sPageControl2->geometry(), QRect(352, 16, 329, 217));
    QCOMPARE(ui.sPageControl2->tabStyle(), Controls::PageControl::Buttons);
    QCOMPARE(ui.sPageControl2->activePage(), ui.sTabSheet3);
    QCOMPARE(ui.sMonthCalendar1->geometry(), QRect(8, -2, 271, 130));
    QCOMPARE(ui.sMonthCalendar1->date(), QDate::currentDate());
    QVERIFY(!ui.sMonthCalendar1->showTitle());
    QCOMPARE(ui.sMonthCalendar1->borderWidth(), 3);
    QCOMPARE(ui.sMonthCalendar1->bevelWidth(), 1);
    for (auto *button : { ui.sButton1, ui.sButton2, ui.sButton3 }) {
        QCOMPARE(button->skinSection(), u"BUTTON"_s);
        QVERIFY(QFontInfo(button->font()).bold());
        QCOMPARE(QFontInfo(button->font()).pixelSize(), 11);
    }
    for (auto *plus :
        { ui.sSpeedButton8, ui.sSpeedButton9, ui.sSpeedButton14, ui.sSpeedButton19 }) {
        QCOMPARE(plus->size(), QSize(23, 22));
        QCOMPARE(plus->skinSection(), u"SPEEDBUTTON_SMALL"_s);
        QCOMPARE(QFontInfo(plus->font()).pixelSize(), 19);
    }
    QVERIFY(QFontInfo(ui.sSpeedButton12->font()).bold());
    QCOMPARE(ui.sPanel11->skinSection(), u"EDIT"_s);
    QCOMPARE(ui.sComboEdit1->skinSection(), u"EDIT"_s);
    // No bound label is created beside the combo edit.
    QVERIFY(!ui.sComboEdit1->parentWidget()->findChild<QLabel *>(u"sComboEdit1BoundLabel"_s));
    QVERIFY(ui.sRadioButton1->isChecked());
    QVERIFY(!ui.sRadioButton2->isChecked());
    // Every checkable button on the dashboard page must have showFocus false; a failure names the
    // button.
    for (auto *box : m_form->ui.sTabSheet2->findChildren<QAbstractButton *>()) {
        if (box->isCheckable())
            QVERIFY2(!box->property("showFocus").toBool(), qPrintable(box->objectName()));
    }
}

void tst_Dashboard::labelsKeepTheirTextAndColours()
{
    const auto &ui = m_form->ui;
    QCOMPARE(ui.sLabel8->text(), u"Alers And Notifications"_s);
    QCOMPARE(ui.sLabel15->text(), u"Alers And Notifications"_s);
    QCOMPARE(ui.sLabel11->text(),
        u"You are logged in as ARLEN KORVANEL. You're currently  clocked OUT."_s);
    QCOMPARE(ui.sLabel6->text(), u"High: 23 C / 74 F    Low: 9 C / 48 F"_s);
    QVERIFY(ui.sLabel11->wordWrap());
    QCOMPARE(ui.sLabel11->geometry(), QRect(11, 5, 270, 28));
    // Fixed size and centred, whatever the text's width.
    QCOMPARE(ui.sLabel15->geometry(), QRect(54, 13, 185, 18));
    QCOMPARE(ui.sLabel15->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    // Reads the colour a label's text is painted with from its palette, not from the label's own
    // colour properties.
    const auto drawnIn
        = [](const QLabel *label) { return label->palette().color(QPalette::WindowText); };
    QCOMPARE(drawnIn(ui.sLabel7), Skin::colorFromColorInt(255));
    // The column heads are teal; their own colour is a background a transparent label leaves
    // unpainted.
    for (const auto *head : { ui.sLabel21, ui.sLabel22 }) {
        QCOMPARE(drawnIn(head), QColor(0, 128, 128));
        QCOMPARE(head->color(), Skin::colorFromColorInt(2209837));
    }
    // The rest take the skin's: the card body's own font colour.
    QVERIFY(!ui.sLabel2->fontColor().isValid());
    // sLabel2 has no font colour of its own, so the expected colour is the one the skin gives
    // sPanel3's section in the normal state.
    QCOMPARE(drawnIn(ui.sLabel2),
        Style::SkinLook(ui.sSkinManager1)
            .ownTextColor(ui.sPanel3->skinSection(), Skin::State::Normal));
}

void tst_Dashboard::calendarButtonsStepTheMonth_data()
{
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QList<int>>("steps");
    QTest::addColumn<QDate>("to");

    // Month steps clamp the day to the target month's length: 31 March 2024 steps back to 29
    // February, and 31 January 2025 steps forward to 28 February.
    QTest::newRow("back from 31 March, leap year")
        << QDate(2024, 3, 31) << QList<int> { -1 } << QDate(2024, 2, 29);
    QTest::newRow("forward from 31 January")
        << QDate(2025, 1, 31) << QList<int> { 1 } << QDate(2025, 2, 28);
    QTest::newRow("forward over the year's end")
        << QDate(2026, 12, 15) << QList<int> { 1 } << QDate(2027, 1, 15);
    // 31 October steps forward to 30 November, and stepping back keeps day 30 rather than
    // returning to 31.
    QTest::newRow("forward then back keeps the clamped day")
        << QDate(2026, 10, 31) << QList<int> { 1, -1 } << QDate(2026, 10, 30);
}

void tst_Dashboard::calendarButtonsStepTheMonth()
{
    QFETCH(QDate, from);
    QFETCH(QList<int>, steps);
    QFETCH(QDate, to);
    showDashboard();
    auto &ui = m_form->ui;
    ui.sMonthCalendar1->setDate(from);
    // A negative step clicks sSpeedButton12; any other step clicks sSpeedButton13.
    for (const int step : steps)
        QTest::mouseClick(step < 0 ? ui.sSpeedButton12 : ui.sSpeedButton13, Qt::LeftButton);
    QCOMPARE(ui.sMonthCalendar1->date(), to);
    // Stepping the month leaves sLabel15's text unchanged.
    QCOMPARE(ui.sLabel15->text(), u"Alers And Notifications"_s);
}

void tst_Dashboard::radioButtonsExcludeEachOther()
{
    showDashboard();
    auto &ui = m_form->ui;
    QTest::mouseClick(ui.sRadioButton2, Qt::LeftButton);
    QVERIFY(ui.sRadioButton2->isChecked());
    QVERIFY(!ui.sRadioButton1->isChecked());
    QTest::mouseClick(ui.sRadioButton1, Qt::LeftButton);
    QVERIFY(ui.sRadioButton1->isChecked());
    QVERIFY(!ui.sRadioButton2->isChecked());
}

void tst_Dashboard::buttonTabsSwitchPages_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("shown");

    // Rows are named after the tab captions, so tab index 1, captioned sTabSheet2, opens page
    // sTabSheet4; an empty shown skips the visibility check.
    QTest::newRow("sTabSheet2") << 1 << u"sTabSheet4"_s << u"sCheckBox3"_s;
    QTest::newRow("sTabSheet3") << 2 << u"sTabSheet5"_s << QString();
    QTest::newRow("sTabSheet1") << 0 << u"sTabSheet3"_s << u"sPanel28"_s;
}

void tst_Dashboard::buttonTabsSwitchPages()
{
    QFETCH(int, tab);
    QFETCH(QString, page);
    QFETCH(QString, shown);
    showDashboard();
    Controls::PageControl *control = m_form->ui.sPageControl2;
    const QList<Controls::PageTab> tabs = control->tabs();
    QCOMPARE(tabs.size(), 3);
    QCOMPARE(tabs.at(0).caption, u"sTabSheet1"_s);
    QCOMPARE(tabs.at(2).caption, u"sTabSheet3"_s);
    // Buttons stand apart, along the top.
    QVERIFY(tabs.at(0).rect.right() < tabs.at(1).rect.left());
    QCOMPARE(tabs.at(0).rect.top(), tabs.at(2).rect.top());
    // Through the window, as a user's click: the tab bar at that point takes it.
    QTest::mouseClick(m_form->windowHandle(), Qt::LeftButton, {},
        control->mapTo(m_form.get(), tabs.at(tab).rect.center()));
    QCOMPARE(control->activePage()->objectName(), page);
    if (!shown.isEmpty())
        QVERIFY(m_form->findChild<QWidget *>(shown)->isVisible());
    // Every page other than the expected one must be hidden after the click.
    for (const auto *other : control->pages()) {
        if (other->objectName() != page)
            QVERIFY(!other->isVisible());
    }
}

void tst_Dashboard::buttonsThatDoNothing_data()
{
    QTest::addColumn<QString>("button");
    // Each of these rows names a button that is found by object name.
    for (const char *name : { "sSpeedButton8", "sSpeedButton9", "sSpeedButton10", "sSpeedButton11",
             "sSpeedButton14", "sSpeedButton15", "sSpeedButton16", "sSpeedButton17",
             "sSpeedButton18", "sSpeedButton19", "sButton1", "sButton2", "sButton3" })
        QTest::newRow(name) << QString::fromLatin1(name);
    // The empty name stands for the combo edit's own button.
    QTest::newRow("combo edit's button") << QString();
}

void tst_Dashboard::buttonsThatDoNothing()
{
    QFETCH(QString, button);
    showDashboard();
    // The cast gives both branches of the conditional the type QWidget *.
    auto *widget = button.isEmpty() ? static_cast<QWidget *>(m_form->ui.sComboEdit1->button())
                                    : m_form->findChild<QWidget *>(button);
    QVERIFY(widget);
    // The scene is dumped before and after the click; any change other than hover state, or any
    // AnimationCover left behind, fails the row.
    const QJsonArray before = scene();
    QTest::mouseClick(widget, Qt::LeftButton);
    QCOMPARE(m_form->findChildren<Controls::AnimationCover *>().size(), 0);
    QCOMPARE(scene(), before);
}

// Column by column as the screen reads: the left cards, the tabbed panel in the middle, then the
// right cards, each card's body before its title bar; Tab skips the radio button that is no tab
// stop.
void tst_Dashboard::tabOrder()
{
    showDashboard();
    // The window must be active for focus changes and key clicks to reach its widgets.
    m_form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    // Focus starts on sButton1 with a Tab reason, as though Tab had reached it.
    m_form->ui.sButton1->setFocus(Qt::TabFocusReason);
    QStringList reached;
    // Nine Tab presses cover the nine expected stops; before each press, the focus holder is
    // recorded as its nearest ancestor whose object name is non-empty and does not start with qt_.
    for (int i = 0; i < 9; ++i) {
        // An edit's keyboard goes to the line edit it hosts.
        const QWidget *focus = QApplication::focusWidget();
        while (focus->objectName().isEmpty() || focus->objectName().startsWith(u"qt_"_s))
            focus = focus->parentWidget();
        reached.append(focus->objectName());
        // The key goes to the widget that actually holds focus, not to the named ancestor that was
        // recorded.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    // sRadioButton2 does not appear in the list.
    QCOMPARE(reached,
        (QStringList { u"sButton1"_s, u"sButton2"_s, u"sCheckBox1"_s, u"sCheckBox2"_s,
            u"sPageControl2"_s, u"sMonthCalendar1"_s, u"sRadioButton1"_s, u"sComboEdit1"_s,
            u"sButton3"_s }));
}

// A hand-written main so App::prepareApplication runs before QApplication is constructed; argc and
// argv then go to both QApplication and QTest::qExec.
int main(int argc, char *argv[])
{
    App::prepareApplication();
    QApplication application(argc, argv);
    tst_Dashboard test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_dashboard.moc"
