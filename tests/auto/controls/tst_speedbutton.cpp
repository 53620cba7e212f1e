/*
 * Tests SpeedButton's hover fade and disabled look with a manual animation clock, so fades advance
 * only when a test calls advance. init installs the clock before creating the skin manager, style
 * and button. cleanup undoes this in reverse, clearing the clock instance before the clock itself
 * is destroyed. The helpers grab the button as a fresh paint would draw it and ask its SkinStyle
 * whether a fade is running.
 */
#include "testskin.h"

#include "controls/speedbutton.h"
#include "style/animationclock.h"
#include "style/manualclock.h"
#include "style/skinstyle.h"

#include <QApplication>
#include <QTest>

using namespace Qt::StringLiterals;
using Controls::SpeedButton;

class tst_SpeedButton : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void hoverFadesInTheSectionsSteps();
    void leavingMidFadeTurnsBackFromTheBlend();
    void disabledLook_data();
    void disabledLook();

private:
    std::unique_ptr<Style::SkinManager> m_manager;
    std::unique_ptr<Style::ManualClock> m_clock;
    std::unique_ptr<QWidget> m_window;
    SpeedButton *m_button = nullptr;
};

namespace {

// What the button shows, drawn now as a paint would draw it.
QImage shown(SpeedButton *button)
{
    return button->grab().toImage();
}

QRgb centre(SpeedButton *button)
{
    return shown(button).pixel(button->width() / 2, button->height() / 2);
}

bool isFading(const SpeedButton *button)
{
    // The cast holds because init makes a SkinStyle the application style.
    return static_cast<const Style::SkinStyle *>(button->style())->isFading(button);
}

QPixmap redGlyph()
{
    QPixmap glyph(8, 8);
    glyph.fill(Qt::red);
    return glyph;
}
} // namespace

void tst_SpeedButton::init()
{
    m_clock = std::make_unique<Style::ManualClock>();
    Style::AnimationClock::setInstance(m_clock.get());
    m_manager = std::make_unique<Style::SkinManager>();
    TestSkin::activate(*m_manager);
    QApplication::setStyle(new Style::SkinStyle(m_manager.get()));
    m_window = std::make_unique<QWidget>();
    m_window->resize(200, 100);
    m_button = new SpeedButton(m_window.get());
    m_button->setGeometry(10, 10, 120, 72);
    m_button->setSkinSection(u"TOOLBUTTON"_s);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void tst_SpeedButton::cleanup()
{
    m_window.reset();
    m_manager.reset();
    Style::AnimationClock::setInstance(nullptr);
    m_clock.reset();
}

void tst_SpeedButton::hoverFadesInTheSectionsSteps()
{
    QCOMPARE(centre(m_button), TestSkin::buttonColors[0]);
    // (70, 46) in the window is the button's centre: the button sits at (10, 10) and measures 120
    // by 72.
    QTest::mouseMove(m_window->windowHandle(), QPoint(70, 46));
    // The fade has just begun, so the colour has not moved yet.
    QCOMPARE(centre(m_button), TestSkin::buttonColors[0]);
    QVERIFY(isFading(m_button));
    // One 16 ms tick takes the fade a quarter of the way, so each channel is a quarter blended,
    // within 1 for rounding.
    m_clock->advance(16);
    const QRgb quarter = centre(m_button);
    QVERIFY(qAbs(qRed(quarter) - 0xC0 * 3 / 4) <= 1);
    QVERIFY(qAbs(qGreen(quarter) - 0xC0 / 4) <= 1);
    // Three more ticks complete the four-tick fade, after which the clock stops ticking.
    for (int i = 0; i < 3; ++i)
        m_clock->advance(16);
    QVERIFY(!isFading(m_button));
    QCOMPARE(centre(m_button), TestSkin::buttonColors[1]);
    QVERIFY(!m_clock->isTicking());
}

void tst_SpeedButton::leavingMidFadeTurnsBackFromTheBlend()
{
    QTest::mouseMove(m_window->windowHandle(), QPoint(70, 46));
    // A paint right after the hover, as in the first test, before the clock moves.
    centre(m_button);
    m_clock->advance(16);
    m_clock->advance(16);
    const QRgb halfway = centre(m_button);
    // (190, 90) lies outside the button.
    QTest::mouseMove(m_window->windowHandle(), QPoint(190, 90));
    // Leaving mid-fade turns back from the current blend instead of jumping, so the colour is
    // still the halfway one.
    QCOMPARE(centre(m_button), halfway);
    // Four ticks, a full fade's worth, bring the button back to its normal colour.
    for (int i = 0; i < 4; ++i)
        m_clock->advance(16);
    QCOMPARE(centre(m_button), TestSkin::buttonColors[0]);
}

void tst_SpeedButton::disabledLook_data()
{
    QTest::addColumn<SpeedButton::DisabledKinds>("kinds");
    QTest::addColumn<bool>("sameAsEnabled");
    QTest::addColumn<QRgb>("glyphPixel");

    // With no disabled kinds, disabling changes nothing, and the glyph keeps its opaque red.
    QTest::newRow("neither blended nor grayed")
        << SpeedButton::DisabledKinds() << true << 0xFFFF0000u;
    // Grayed turns the red glyph into the gray value of red in every channel.
    QTest::newRow("grayed") << SpeedButton::DisabledKinds(SpeedButton::Grayed) << false
                            << qRgb(qGray(0xFFFF0000u), qGray(0xFFFF0000u), qGray(0xFFFF0000u));
}

void tst_SpeedButton::disabledLook()
{
    QFETCH(SpeedButton::DisabledKinds, kinds);
    QFETCH(bool, sameAsEnabled);
    QFETCH(QRgb, glyphPixel);

    m_button->setSkinSection(u"CHECKBOX"_s);
    m_button->setText(u"A KORVANEL"_s);
    m_button->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // An 8 by 8 red glyph; the final check samples it 4 pixels in from the margin, its middle
    // column, at y = 36, half the button's 72-pixel height.
    m_button->setGlyph(redGlyph());
    m_button->setDisabledKind(kinds);
    // The same kinds apply to the button's look and to its glyph.
    m_button->setDisabledGlyphKind(kinds);
    const QImage enabled = shown(m_button);
    m_button->setEnabled(false);
    const QImage disabled = shown(m_button);
    QCOMPARE(disabled == enabled, sameAsEnabled);
    // The glyph sits at the margin, centred vertically.
    QCOMPARE(disabled.pixel(m_button->margin() + 4, 36), glyphPixel);
}

QTEST_MAIN(tst_SpeedButton)
#include "tst_speedbutton.moc"
