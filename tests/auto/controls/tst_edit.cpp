/*
 * Checks the skinned line edits: Controls::Edit takes its selection colours from the test skin and
 * lets its field show through, drops them when the skin is replaced by one that cannot be
 * activated, and ComboEdit keeps its drop-down button inside the field to the right of the text.
 * The SkinStyle made in initTestCase is the application style for the whole run.
 */
#include "testskin.h"

#include "controls/comboedit.h"
#include "controls/editbutton.h"
#include "style/skinstyle.h"

#include <QApplication>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStyleOptionFrame>
#include <QTest>

using namespace Qt::StringLiterals;

class tst_Edit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        TestSkin::activate(m_manager);
        // Set once for every test that follows; the manager is a member so it stays alive that
        // long.
        QApplication::setStyle(new Style::SkinStyle(&m_manager));
    }

    void skinColoursAndNoBackgroundOfItsOwn()
    {
        QWidget window;
        window.resize(300, 80);
        auto *edit = new Controls::Edit(&window);
        edit->setGeometry(10, 10, 121, 24);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The test skin's SELECTION: red behind green text.
        QCOMPARE(edit->palette().color(QPalette::Highlight), QColor(Qt::red));
        QCOMPARE(edit->palette().color(QPalette::HighlightedText), QColor(Qt::green));
        // The skin sets only the selection colours; ordinary text keeps the application palette.
        QCOMPARE(edit->palette().color(QPalette::Text),
            QApplication::palette().color(QPalette::Active, QPalette::Text));
        // The white section is the field where there is no text.
        const QImage shot = edit->grab().toImage();
        // Masking with 0xFFFFFF drops alpha, so only the RGB of a point near the right edge is
        // compared.
        QCOMPARE(shot.pixel(edit->width() - 4, edit->height() / 2) & 0xFFFFFF, 0xFFFFFFu);
    }

    void selectionLeavesWithTheSkin()
    {
        Style::SkinManager manager;
        TestSkin::activate(manager);
        Style::SkinStyle style(&manager);
        Controls::Edit edit;
        edit.setStyle(&style);
        // Polishing applies the style, which sets the skin's palette on the edit.
        edit.ensurePolished();
        QCOMPARE(edit.palette().color(QPalette::Highlight), QColor(Qt::red));
        // Loading the bad skin below logs a "cannot activate" warning, which is expected here.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"cannot activate"_s));
        // Bytes that are not a skin replace the only skin, so no skin is left active.
        manager.setInternalSkins({ { u"Test"_s, Qt::black, 0, 0, QByteArray("not a skin") } });
        // With the skin gone the edit falls back to the application's palette for its class.
        QCOMPARE(edit.palette().color(QPalette::Highlight),
            QApplication::palette(&edit).color(QPalette::Highlight));
    }

    // The drop-down button sits inside the field at its right end; text stops short of it.
    void comboButtonBesideTheText()
    {
        QWidget window;
        window.resize(300, 80);
        auto *combo = new Controls::ComboEdit(&window);
        combo->setGeometry(10, 10, 121, 21);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QSignalSpy clicked(combo, &Controls::ComboEdit::buttonClicked);
        const QRect button = combo->button()->geometry();
        // The button ends on the field's last pixel column, 15 px wide.
        QCOMPARE(button.right(), combo->width() - 1);
        QCOMPARE(button.width(), 15);
        QStyleOptionFrame option;
        option.initFrom(combo);
        // A one-pixel frame, as the edit draws, so the contents rectangle matches the real one.
        option.lineWidth = 1;
        const QRect text = combo->style()
                               ->subElementRect(QStyle::SE_LineEditContents, &option, combo)
                               .marginsRemoved(combo->textMargins());
        // Text margins reserve the button's space, so the text area ends left of the button.
        QVERIFY(text.right() < button.left());
        QTest::mouseClick(combo->button(), Qt::LeftButton);
        QCOMPARE(clicked.count(), 1);
    }

private:
    Style::SkinManager m_manager;
};

QTEST_MAIN(tst_Edit)
#include "tst_edit.moc"
