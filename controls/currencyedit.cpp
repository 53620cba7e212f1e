/*
 * Implements the currency edit's two faces and its calculator. m_editing, set when focus comes in
 * and cleared when it leaves, decides whether showValue writes the plain number or the display
 * format's text. Typed text becomes the value only through commitText: on Enter, on leaving, or
 * before the calculator opens. Text that does not parse is replaced by the old value. The
 * calculator pop-up is made on first use and kept; each time it opens it restarts from the value,
 * and its accepted result goes straight to setValue.
 */
#include "currencyedit.h"

#include "accessibility.h"
#include "calculatorpopup.h"
#include "editbutton.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpressionValidator>

#include <cmath>

namespace Controls {

namespace {

// True for F4 alone, or Down with Alt among any other modifiers. event() and keyPressEvent both
// use this test, so shortcut override and key press agree.
bool isCalculatorKey(const QKeyEvent *event)
{
    return event->key() == Qt::Key_F4
        || (event->key() == Qt::Key_Down && event->modifiers() & Qt::AltModifier);
}

} // namespace

CurrencyEdit::CurrencyEdit(QWidget *parent)
    : ComboEdit(parent)
{
    installAccessibility();
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Typing is limited to what could become a number; the number is checked when taken.
    setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("-?\\d{0,15}(\\.\\d{0,15})?")), this));
    // Enter takes the text and then selects all of it, so the next typing replaces the number.
    connect(this, &QLineEdit::returnPressed, this, [this] {
        commitText();
        selectAll();
    });
    connect(this, &ComboEdit::buttonClicked, this, &CurrencyEdit::showCalculator);
    button()->setAccessibleName(QStringLiteral("Calculator"));
    button()->setAccessibleDescription(QStringLiteral("F4"));
    showValue();
}

CurrencyEdit::~CurrencyEdit() = default;

void CurrencyEdit::setDisplayFormat(const QString &format)
{
    if (format == m_formatText)
        return;
    m_formatText = format;
    m_format = DisplayFormat(format);
    showValue();
}

void CurrencyEdit::setValue(double value)
{
    if (!std::isfinite(value))
        return;
    // Compared before storing, so setting the same value still shows it again (replacing typed
    // text) but emits nothing.
    const bool changed = value != m_value;
    m_value = value;
    showValue();
    if (!changed)
        return;
    Q_EMIT valueChanged(m_value);
    QAccessibleValueChangeEvent event(this, m_value);
    QAccessible::updateAccessibility(&event);
}

void CurrencyEdit::showValue()
{
    setText(m_editing ? plainNumber(m_value) : m_format.text(m_value));
}

void CurrencyEdit::commitText()
{
    bool ok = false;
    // Text the validator lets through can still fail here: an empty field or a lone "-" does not
    // parse, and showValue puts the old value back.
    const double typed = text().toDouble(&ok);
    if (ok && std::isfinite(typed))
        setValue(typed);
    else
        showValue();
}

void CurrencyEdit::showCalculator()
{
    if (isReadOnly() || !isEnabled())
        return;
    // Text being typed is taken first, so the calculator starts from what the user sees.
    if (m_editing)
        commitText();
    if (!m_calculator) {
        m_calculator = new CalculatorPopup(this);
        connect(m_calculator, &CalculatorPopup::accepted, this, &CurrencyEdit::setValue);
        // Focus returns to the edit only while it is shown; through focusInEvent that also turns
        // editing back on.
        connect(m_calculator, &Popup::closed, this, [this] {
            if (isVisible())
                setFocus(Qt::PopupFocusReason);
        });
    }
    m_calculator->setValue(m_value);
    m_calculator->popup(this);
}

void CurrencyEdit::focusInEvent(QFocusEvent *event)
{
    if (!m_editing) {
        m_editing = true;
        showValue();
    }
    ComboEdit::focusInEvent(event);
}

void CurrencyEdit::focusOutEvent(QFocusEvent *event)
{
    if (m_editing) {
        // The text is taken while m_editing is still set, so the following showValue formats the
        // committed value.
        commitText();
        m_editing = false;
        showValue();
    }
    ComboEdit::focusOutEvent(event);
}

bool CurrencyEdit::event(QEvent *event)
{
    // Its keys drop the calculator down even where the window has them as shortcuts.
    if (event->type() == QEvent::ShortcutOverride
        && isCalculatorKey(static_cast<QKeyEvent *>(event))) {
        event->accept();
        return true;
    }
    return ComboEdit::event(event);
}

void CurrencyEdit::keyPressEvent(QKeyEvent *event)
{
    // QLineEdit's setText, called by showValue, clears the modified flag, so only the first Escape
    // after typing restores the value; a later one goes on to the base class.
    if (event->key() == Qt::Key_Escape && isModified()) {
        showValue();
        selectAll();
        return;
    }
    if (isCalculatorKey(event)) {
        showCalculator();
        return;
    }
    ComboEdit::keyPressEvent(event);
}

} // namespace Controls
