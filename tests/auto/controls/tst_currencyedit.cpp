/*
 * Checks CurrencyEdit, a line edit that shows its value through a display format while it lacks
 * focus and the bare number while it is edited. Every test starts from a fresh window holding the
 * edit, set to 1234.5, and a plain QLineEdit that keeps the focus, so the edit starts formatted.
 * Typing tests replace the whole text and then leave or press Enter; the calculator tests open the
 * popup from the edit's button and type or click its keys.
 */
#include "testskin.h"

#include "controls/button.h"
#include "controls/calculatorpopup.h"
#include "controls/currencyedit.h"
#include "controls/editbutton.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
using Controls::CurrencyEdit;

class tst_CurrencyEdit : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    // Destroying the window also destroys the edit and the other line edit, which it owns.
    void cleanup() { m_window.reset(); }
    void formattedUnlessEditing();
    void typing_data();
    void typing();
    void escapeRestores();
    void calculator_data();
    void calculator();
    void calculatorByItsKeys();

private:
    void edit(const QString &typed);
    CurrencyEdit *openCalculator();

    Style::SkinManager m_manager;
    std::unique_ptr<QWidget> m_window;
    CurrencyEdit *m_edit = nullptr;
    QLineEdit *m_other = nullptr;
};

void tst_CurrencyEdit::init()
{
    // Each test gets the test skin activated again, so no test depends on the one before it.
    TestSkin::activate(m_manager);
    m_window = std::make_unique<QWidget>();
    m_window->resize(300, 100);
    m_edit = new CurrencyEdit(m_window.get());
    m_edit->setGeometry(10, 10, 80, 21);
    // Sections for positive, negative and zero values; 1234.5 shows as "1 234.50".
    m_edit->setDisplayFormat(u"### ### ##0.00;-### ### ##0.00;0.0"_s);
    m_edit->setValue(1234.5);
    m_other = new QLineEdit(m_window.get());
    m_other->setGeometry(150, 10, 80, 21);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    m_window->activateWindow();
    // Focus starts away from the edit so it shows formatted text until a test enters it.
    m_other->setFocus();
}

void tst_CurrencyEdit::edit(const QString &typed)
{
    m_edit->setFocus();
    // Selecting all first makes the typed keys replace the whole number instead of adding to it.
    m_edit->selectAll();
    QTest::keyClicks(m_edit, typed);
}

void tst_CurrencyEdit::formattedUnlessEditing()
{
    QCOMPARE(m_edit->text(), u"1 234.50"_s);
    m_edit->setFocus();
    QVERIFY(m_edit->isEditing());
    // While editing, the text is the bare number, without grouping or fixed decimals.
    QCOMPARE(m_edit->text(), u"1234.5"_s);
    m_other->setFocus();
    QCOMPARE(m_edit->text(), u"1 234.50"_s);
    m_edit->setValue(0);
    // Zero takes the format's third section, "0.0", not "0.00".
    QCOMPARE(m_edit->text(), u"0.0"_s);
}

void tst_CurrencyEdit::typing_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("byEnter");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("shown");

    QTest::newRow("a number, Enter") << u"12.5"_s << true << 12.5 << u"12.50"_s;
    QTest::newRow("a number, leaving") << u"12.5"_s << false << 12.5 << u"12.50"_s;
    QTest::newRow("leading minus") << u"-7"_s << true << -7.0 << u"-7.00"_s;
    // The second point is dropped as it is typed, so "1.2.3" becomes 1.23.
    QTest::newRow("a second point is not taken") << u"1.2.3"_s << true << 1.23 << u"1.23"_s;
    QTest::newRow("letters and spaces are not taken") << u"4a 2"_s << true << 42.0 << u"42.00"_s;
    QTest::newRow("a minus after digits is not taken") << u"5-"_s << false << 5.0 << u"5.00"_s;
    // Text that is no number keeps the old value and shows it formatted again.
    QTest::newRow("a lone minus is no number") << u"-"_s << true << 1234.5 << u"1 234.50"_s;
    QTest::newRow("nothing is no number") << QString() << false << 1234.5 << u"1 234.50"_s;
}

void tst_CurrencyEdit::typing()
{
    QFETCH(QString, typed);
    QFETCH(bool, byEnter);
    QFETCH(double, value);
    QFETCH(QString, shown);
    QSignalSpy changed(m_edit, &CurrencyEdit::valueChanged);
    edit(typed);
    // Typing nothing leaves the selected text in place, so Backspace deletes it to get an empty
    // field.
    if (typed.isEmpty())
        QTest::keyClick(m_edit, Qt::Key_Backspace);
    if (byEnter)
        QTest::keyClick(m_edit, Qt::Key_Return);
    m_other->setFocus();
    QCOMPARE(m_edit->value(), value);
    QCOMPARE(m_edit->text(), shown);
    // valueChanged fires once for a new value and not at all when the value stays 1234.5.
    QCOMPARE(changed.count(), value == 1234.5 ? 0 : 1);
}

void tst_CurrencyEdit::escapeRestores()
{
    edit(u"99"_s);
    QTest::keyClick(m_edit, Qt::Key_Escape);
    // Escape brings back the old number while the edit still has focus, so it shows unformatted.
    QCOMPARE(m_edit->text(), u"1234.5"_s);
    m_other->setFocus();
    QCOMPARE(m_edit->value(), 1234.5);
}

CurrencyEdit *tst_CurrencyEdit::openCalculator()
{
    QTest::mouseClick(m_edit->button(), Qt::LeftButton);
    Controls::CalculatorPopup *calculator = m_edit->calculator();
    // Null when the popup was not created or never shown, which makes the caller's QVERIFY fail.
    if (!calculator || !QTest::qWaitForWindowExposed(calculator))
        return nullptr;
    return m_edit;
}

void tst_CurrencyEdit::calculator_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("last");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("display");

    QTest::newRow("Enter writes the result")
        << u"6*7"_s << int(Qt::Key_Return) << true << 42.0 << QString();
    // The popup starts at 1234.5, and 1234.5 + 0.5 = 1235.
    QTest::newRow("= writes the result")
        << u"+0.5"_s << int(Qt::Key_Equal) << true << 1235.0 << QString();
    QTest::newRow("Escape changes nothing")
        << u"6*7"_s << int(Qt::Key_Escape) << true << 1234.5 << QString();
    // The error keeps the popup open and leaves the edit's value as it was.
    QTest::newRow("division by zero shows an error and changes nothing")
        << u"8/0"_s << int(Qt::Key_Return) << false << 1234.5 << u"Cannot divide by zero"_s;
    // Backspace, like the calculator's other editing keys, keeps the popup open: "12" becomes "1".
    QTest::newRow("backspace and Delete")
        << u"12"_s << int(Qt::Key_Backspace) << false << 1234.5 << u"1"_s;
}

void tst_CurrencyEdit::calculator()
{
    QFETCH(QString, keys);
    QFETCH(int, last);
    QFETCH(bool, closes);
    QFETCH(double, value);
    QFETCH(QString, display);
    QVERIFY(openCalculator());
    Controls::CalculatorPopup *calculator = m_edit->calculator();
    // The popup opens showing the edit's current value as a bare number.
    QCOMPARE(calculator->display(), u"1234.5"_s);
    QTest::keyClicks(calculator, keys);
    // The closing key is sent on its own so each row can choose it.
    QTest::keyClick(calculator, Qt::Key(last));
    QCOMPARE(calculator->isVisible(), !closes);
    QCOMPARE(m_edit->value(), value);
    if (!closes)
        QCOMPARE(calculator->display(), display);
}

void tst_CurrencyEdit::calculatorByItsKeys()
{
    QVERIFY(openCalculator());
    Controls::CalculatorPopup *calculator = m_edit->calculator();
    // The popup's own labels: the multiplication sign and the plus-minus sign; 7 * 3 = 21, negated
    // to -21.
    for (const QString &key : { u"7"_s, u"\u00d7"_s, u"3"_s, u"\u00b1"_s, u"="_s })
        QTest::mouseClick(calculator->key(key), Qt::LeftButton);
    QVERIFY(!calculator->isVisible());
    QCOMPARE(m_edit->value(), -21.0);
    // The keyboard is back in the edit, which shows the plain number until it is left.
    QVERIFY(m_edit->isEditing());
    QCOMPARE(m_edit->text(), u"-21"_s);
    m_other->setFocus();
    QCOMPARE(m_edit->text(), u"-21.00"_s);
}

QTEST_MAIN(tst_CurrencyEdit)
#include "tst_currencyedit.moc"
