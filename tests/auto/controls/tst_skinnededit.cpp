/*
 * Tests SkinnedEdit, a skinned control that holds a QLineEdit reached through lineEdit(). Each
 * test gets a fresh manager and window, with the edit focused so key events reach it. editing
 * replays a small step language of typed text, standard key sequences and input-method commits,
 * then checks the final text and the returnPressed count. The other tests check the inner editor's
 * geometry, palette and transparency, and that focus switches the section's state between Hot and
 * Normal.
 */
#include "testskin.h"

#include "controls/skinnededit.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
using Controls::SkinnedEdit;

class tst_SkinnedEdit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        m_manager = std::make_unique<Style::SkinManager>();
        TestSkin::activate(*m_manager);
        m_window = std::make_unique<QWidget>();
        m_window->resize(300, 80);
        m_edit = new SkinnedEdit(m_window.get());
        m_edit->setGeometry(10, 10, 121, 24);
        m_edit->setSkinSection(u"EDIT"_s);
        QPalette palette = m_edit->palette();
        // The text colour is fixed to black here; skinColoursAndNoBackgroundOfItsOwn expects the
        // inner editor to carry it.
        palette.setColor(QPalette::Text, Qt::black);
        m_edit->setPalette(palette);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        m_edit->setFocus();
    }

    void cleanup()
    {
        m_window.reset();
        m_manager.reset();
    }

    void editing_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("text");

        // Each digit is typed as its own key click, and the newline becomes Return, which emits
        // returnPressed once without adding a character.
        QTest::newRow("typing, as a scanner does, ending with Enter")
            << u"t4006381333931\n"_s << u"4006381333931"_s;
        QTest::newRow("select all and type over") << u"tabc|A|tx"_s << u"x"_s;
        // Select all and copy put "ab" on the clipboard; End drops the selection, so both pastes
        // append, giving "ababab".
        QTest::newRow("copy, then paste twice") << u"tab|A|C|E|V|V"_s << u"ababab"_s;
        // Cut empties the field, and undo restores "ab".
        QTest::newRow("cut and undo") << u"tab|A|X|Z"_s << u"ab"_s;
        QTest::newRow("input method commit") << u"ta|Iñ"_s << u"añ"_s;
    }

    // t…: type the text up to the next '|' (a newline is Enter); |A select all, |C copy,
    // |X cut, |V paste, |Z undo, |E End, |I… commit the rest through the input method.
    void editing()
    {
        QFETCH(QString, steps);
        QFETCH(QString, text);
        QSignalSpy returned(m_edit, &SkinnedEdit::returnPressed);
        // Splitting on '|' gives one step per command, and the step's first character picks its
        // kind.
        for (const QString &step : steps.split(u'|')) {
            if (step.startsWith(u't')) {
                for (const QChar c : step.mid(1)) {
                    if (c == u'\n')
                        QTest::keyClick(m_edit, Qt::Key_Return);
                    else
                        QTest::keyClicks(m_edit, QString(c));
                }
            } else if (step.startsWith(u'I')) {
                QInputMethodEvent event;
                event.setCommitString(step.mid(1));
                QCoreApplication::sendEvent(m_edit, &event);
            } else {
                // The remaining letters map to standard keys, so each sends whatever shortcut the
                // platform binds to that action.
                const QHash<QChar, QKeySequence::StandardKey> keys {
                    { u'A', QKeySequence::SelectAll },
                    { u'C', QKeySequence::Copy },
                    { u'X', QKeySequence::Cut },
                    { u'V', QKeySequence::Paste },
                    { u'Z', QKeySequence::Undo },
                    { u'E', QKeySequence::MoveToEndOfLine },
                };
                const QKeySequence sequence(keys.value(step.at(0)));
                QTest::keySequence(m_edit, sequence);
            }
        }
        QCOMPARE(m_edit->text(), text);
        // returnPressed is expected exactly once when the steps contain a newline, and never
        // otherwise.
        QCOMPARE(returned.count(), steps.contains(u'\n') ? 1 : 0);
    }

    void skinColoursAndNoBackgroundOfItsOwn()
    {
        QLineEdit *editor = m_edit->lineEdit();
        // The inner editor, translated into the parent's coordinates, lies wholly within the edit.
        QVERIFY(m_edit->geometry().contains(editor->geometry().translated(m_edit->pos())));
        // The selection colours are expected to be red and green, which init does not set on the
        // edit.
        QCOMPARE(editor->palette().color(QPalette::Highlight), QColor(Qt::red));
        QCOMPARE(editor->palette().color(QPalette::HighlightedText), QColor(Qt::green));
        QCOMPARE(editor->palette().color(QPalette::Text), QColor(Qt::black));
        // The white section shows through the editor where there is no text.
        const QImage shot = m_edit->grab().toImage();
        // & 0xFFFFFF drops the alpha byte; the pixel sits 4 pixels in from the right edge at
        // mid-height, where the empty editor draws nothing.
        QCOMPARE(shot.pixel(m_edit->width() - 4, m_edit->height() / 2) & 0xFFFFFF, 0xFFFFFFu);
        QVERIFY(!editor->autoFillBackground());
    }

    void focusLightsTheSection()
    {
        // init gave the edit focus, so it starts Hot.
        QCOMPARE(m_edit->skinState(), Skin::State::Hot);
        m_window->setFocus();
        QCOMPARE(m_edit->skinState(), Skin::State::Normal);
    }

private:
    std::unique_ptr<Style::SkinManager> m_manager;
    std::unique_ptr<QWidget> m_window;
    SkinnedEdit *m_edit = nullptr;
};

QTEST_MAIN(tst_SkinnedEdit)
#include "tst_skinnededit.moc"
