#include "testskin.h"

#include "controls/panel.h"
#include "style/skinstyle.h"

#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;
using Controls::Panel;

class tst_Panel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { TestSkin::activate(m_manager); }

    // The panel's section lies under its caption, drawn in the section's text colour.
    void sectionAndCaption()
    {
        Style::SkinStyle style(&m_manager);
        QWidget window;
        window.resize(80, 40);
        auto *panel = new Panel(&window);
        panel->setGeometry(window.rect());
        panel->setStyle(&style);
        panel->setSkinSection(u"TOOLBAR"_s);
        panel->setCaption(u"|"_s);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QImage shown = window.grab().toImage();
        QCOMPARE(shown.pixel(5, 5), TestSkin::toolbarColor);
    }

    // A section that cannot be drawn as the skin asks says so once, however often it is painted.
    void drawingFailureIsLoggedOnce()
    {
        Style::SkinStyle style(&m_manager);
        QWidget window;
        window.resize(100, 40);
        QTest::ignoreMessage(QtWarningMsg,
            QRegularExpression(u"^Test: cannot draw \\[BROKEN\\] .*outside the 64 × 64 master"_s));
        for (int i = 0; i < 2; ++i) {
            auto *panel = new Panel(&window);
            panel->setGeometry(i * 50, 0, 40, 30);
            panel->setStyle(&style);
            panel->setSkinSection(u"BROKEN"_s);
        }
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.grab();
    }

private:
    Style::SkinManager m_manager;
};

QTEST_MAIN(tst_Panel)
#include "tst_panel.moc"
