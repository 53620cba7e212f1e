/*
 * Builds the calculator pop-up's widgets and sends every key, from a button or the keyboard, into
 * one CalculatorEngine. After each key it copies the engine's display text to the label. The keys
 * table drives both building and layout: buttons are appended to m_keys in table order, and
 * resizeEvent reads keys[i] for button i, so the two must stay in step. An "=" that the engine
 * works out without error emits accepted with the value and closes the pop-up; an "=" that ends in
 * an error leaves the pop-up open, showing the error.
 */
#include "calculatorpopup.h"

#include "style/skinlook.h"

#include "accessibility.h"
#include "button.h"
#include "label.h"
#include "panel.h"

#include <QKeyEvent>

namespace Controls {

namespace {

// One cell of the grid. caption is the button's text, engineKey is the character handed to the
// engine, and row and column give its top-left cell.
struct Key
{
    const char16_t *caption;
    char16_t engineKey;
    int row;
    int column;
    // How many cells the key spans to the right; the 0 key sets 2, covering columns 0 and 1, so
    // the point key starts at column 2.
    int columns = 1;
    // What a screen reader says for a key whose caption is a sign; empty: the caption.
    const char *name = nullptr;
};

// A desk calculator's block: digits on the left, operations and corrections on the right.
constexpr Key keys[] = {
    { u"7", u'7', 0, 0 },
    { u"8", u'8', 0, 1 },
    { u"9", u'9', 0, 2 },
    { u"\u00f7", u'/', 0, 3, 1, "Divide" },
    { u"\u2190", u'\b', 0, 4, 1, "Backspace" },
    { u"4", u'4', 1, 0 },
    { u"5", u'5', 1, 1 },
    { u"6", u'6', 1, 2 },
    { u"\u00d7", u'*', 1, 3, 1, "Multiply" },
    { u"C", u'C', 1, 4, 1, "Clear" },
    { u"1", u'1', 2, 0 },
    { u"2", u'2', 2, 1 },
    { u"3", u'3', 2, 2 },
    { u"\u2212", u'-', 2, 3, 1, "Minus" },
    { u"\u00b1", u'~', 2, 4, 1, "Change sign" },
    { u"0", u'0', 3, 0, 2 },
    { u".", u'.', 3, 2, 1, "Point" },
    { u"+", u'+', 3, 3, 1, "Plus" },
    { u"=", u'=', 3, 4, 1, "Equals" },
};

// Pixel sizes of the layout; sizeHint and resizeEvent both derive their geometry from these, so a
// change here moves both together.
constexpr int padding = 6;
constexpr int gap = 3;
constexpr QSize keySize(30, 26);
constexpr int displayHeight = 26;
// These must cover the grid that keys uses, whose highest column is 4 and highest row is 3.
constexpr int columns = 5;
constexpr int rows = 4;

} // namespace

CalculatorPopup::CalculatorPopup(QWidget *parent)
    : Popup(parent)
    , m_display(new Controls::Panel(this))
    , m_displayText(new Label(m_display))
{
    installAccessibility();
    setAccessibleName(QStringLiteral("Calculator"));
    setSkinSection(QStringLiteral("DIALOG"));
    m_display->setSkinSection(QStringLiteral("EDIT"));
    // The label keeps the size resizeEvent gives it instead of fitting its text, and right-aligns
    // the number as a calculator display does.
    m_displayText->setAutoSize(false);
    m_displayText->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (const Key &key : keys) {
        auto *button = new Button(this);
        button->setSkinSection(QStringLiteral("SPEEDBUTTON_SMALL"));
        button->setText(QString::fromUtf16(key.caption));
        if (key.name)
            button->setAccessibleName(QString::fromLatin1(key.name));
        // The pop-up keeps the keyboard; its keys are worked by pointer and finger.
        button->setFocusPolicy(Qt::NoFocus);
        // The key is captured by value, so each lambda keeps its own character.
        const QChar engineKey(key.engineKey);
        connect(button, &QPushButton::clicked, this, [this, engineKey] { press(engineKey); });
        m_keys.append(button);
    }
    // Sized to the grid before the first show; the resize places the display and keys, and
    // showDisplay then puts the engine's "0" on it.
    resize(sizeHint());
    showDisplay();
}

CalculatorPopup::~CalculatorPopup() = default;

void CalculatorPopup::setValue(double value)
{
    // A fresh engine drops any pending operation, operand and error, not just the number shown.
    m_engine = CalculatorEngine(value);
    showDisplay();
}

QString CalculatorPopup::display() const
{
    return m_engine.display();
}

Button *CalculatorPopup::key(const QString &caption) const
{
    // Compares the shown caption, so sign keys are found by their signs (÷, ×, −, ±, ←), not by
    // the characters the engine takes.
    for (Button *button : m_keys) {
        if (button->text() == caption)
            return button;
    }
    return nullptr;
}

QSize CalculatorPopup::sizeHint() const
{
    // Example with these constants: width 12 + 150 + 12 = 174, height 12 + 26 + 3 + 104 + 9 = 154.
    return { 2 * padding + columns * keySize.width() + (columns - 1) * gap,
        2 * padding + displayHeight + gap + rows * keySize.height() + (rows - 1) * gap };
}

void CalculatorPopup::resizeEvent(QResizeEvent *event)
{
    Popup::resizeEvent(event);
    m_display->setGeometry(padding, padding, width() - 2 * padding, displayHeight);
    // The text sits inside the skin border of the display's section, plus 4 pixels on the left and
    // right, so the digits keep off the frame.
    const QMargins inside
        = Style::SkinLook().borders(m_display->skinSection()) + QMargins(4, 0, 4, 0);
    m_displayText->setGeometry(m_display->rect().marginsRemoved(inside));
    const int top = padding + displayHeight + gap;
    // Button i takes keys[i]'s cell. For example, the 0 key (row 3, column 0, spanning 2) lands at
    // x 6, y 35 + 3 × 29 = 122, width 2 × 30 + 3 = 63.
    for (qsizetype i = 0; i < m_keys.size(); ++i) {
        const Key &key = keys[i];
        m_keys.at(i)->setGeometry(padding + key.column * (keySize.width() + gap),
            top + key.row * (keySize.height() + gap),
            key.columns * keySize.width() + (key.columns - 1) * gap, keySize.height());
    }
}

void CalculatorPopup::press(QChar key)
{
    // "=" goes through equals() instead of press() so that a result can be told from an error; on
    // an error it falls through and shows the error text.
    if (key == QLatin1Char('=')) {
        if (m_engine.equals()) {
            // equals() returned true, so the display holds a number and value() is engaged.
            Q_EMIT accepted(*m_engine.value());
            close();
            return;
        }
    } else {
        m_engine.press(key);
    }
    showDisplay();
}

void CalculatorPopup::showDisplay()
{
    m_displayText->setText(m_engine.display());
}

void CalculatorPopup::keyPressEvent(QKeyEvent *event)
{
    // Named keys are matched before their text, so Enter, Backspace, Delete (clear) and F9 (change
    // sign) work whatever text the event carries.
    switch (event->key()) {
    case Qt::Key_Enter:
    case Qt::Key_Return:
    case Qt::Key_Equal:
        press(QLatin1Char('='));
        return;
    case Qt::Key_Backspace:
        press(QLatin1Char('\b'));
        return;
    case Qt::Key_Delete:
        press(QLatin1Char('C'));
        return;
    case Qt::Key_F9:
        press(QLatin1Char('~'));
        return;
    default:
        break;
    }
    const QString text = event->text();
    // Any other key is tried by its single printable character. A character the engine refuses, or
    // a key without one, goes on to Popup, so keys such as Escape keep their Popup handling.
    if (text.size() == 1 && text.at(0).isPrint() && m_engine.press(text.at(0))) {
        showDisplay();
        return;
    }
    Popup::keyPressEvent(event);
}

} // namespace Controls
