#include "testskin.h"

#include "controls/pagecontrol.h"
#include "controls/tabsheet.h"

#include <QApplication>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>

#include <functional>
#include <optional>

using namespace Qt::StringLiterals;
using namespace Controls;
using namespace Style;

// What one control shows and does with no skin active: where the style must have drawn its
// frame or glyph once the window is shown, where a click goes (the first place's centre unless
// told) and what that click must have done.
struct UnskinnedCase
{
    QWidget *control = nullptr;
    std::function<QList<QRect>()> drawn;
    std::function<bool()> acted;
    std::optional<QPoint> click;
};

class tst_Unskinned : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void controlsDrawWhereTheyAreHit_data();
    void controlsDrawWhereTheyAreHit();

private:
    static UnskinnedCase build(const QString &kind, QWidget *window);
};

void tst_Unskinned::initTestCase()
{
    // One style for every platform the suite runs on.
    QApplication::setStyle(u"Fusion"_s);
}

UnskinnedCase tst_Unskinned::build(const QString &kind, QWidget *window)
{
    UnskinnedCase c;
    {
        auto *pages = new PageControl(window);
        pages->setGeometry(10, 10, 300, 150);
        for (const QString &caption : { u"General"_s, u"Prices"_s }) {
            auto *page = new TabSheet(pages);
            page->setObjectName(caption);
            page->setCaption(caption);
        }
        pages->setActivePageName(u"General"_s);
        pages->setTabPosition(kind.contains(u"bottom") ? PageControl::South : PageControl::North);
        pages->setTabStyle(kind.contains(u"button") ? PageControl::Buttons : PageControl::Tabs);
        // A handler made for a skin's art draws nothing without one.
        if (kind.contains(u"owner"))
            pages->setOwnerDraw(true);
        // The tab clicked, and the active one, drawn last over its neighbours.
        c = { pages,
            [pages] {
                return QList { pages->tabs().at(1).rect, pages->tabs().at(0).rect };
            },
            [pages] { return pages->activePageIndex() == 1; }, {} };
    }
    return c;
}

void tst_Unskinned::controlsDrawWhereTheyAreHit_data()
{
    QTest::addColumn<QString>("kind");
    for (const char *kind :
        { "edit", "combo arrow", "tabs", "bottom tabs", "owner-drawn bottom tabs", "button tabs" })
        QTest::newRow(kind) << QString::fromLatin1(kind);
}

void tst_Unskinned::controlsDrawWhereTheyAreHit()
{
    QFETCH(QString, kind);
    QWidget window;
    window.resize(340, 180);
    const UnskinnedCase c = build(kind, &window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QList<QRect> drawn = c.drawn();
    // What the window shows where the control is.
    const QImage picture = window.grab(c.control->geometry()).toImage();
    const QRgb background = window.palette().window().color().rgb();
    for (const QRect &place : drawn) {
        QVERIFY(!place.isEmpty());
        int marked = 0;
        for (int y = place.top(); y <= place.bottom(); ++y) {
            for (int x = place.left(); x <= place.right(); ++x)
                marked += (picture.pixel(x, y) & 0xFFFFFF) != (background & 0xFFFFFF);
        }
        // More than a stray pixel: an outline at the least.
        QVERIFY2(marked >= std::min(place.width(), place.height()),
            qPrintable(
                u"%1 of the %2 pixels drawn"_s.arg(marked).arg(place.width() * place.height())));
    }
    // Through the window, as a user's click: whatever part lies at that point takes it.
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {},
        c.control->mapTo(&window, c.click.value_or(drawn.first().center())));
    QVERIFY(c.acted());
}

QTEST_MAIN(tst_Unskinned)
#include "tst_unskinned.moc"
