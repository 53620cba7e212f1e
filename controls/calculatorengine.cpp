/*
 * Runs a desk-calculator state machine over a text display. Keys map to digit, point, operation,
 * equals, clear, backspace and sign changes; each one edits m_display or folds it into m_operand
 * with m_pending. m_newEntry marks that the display holds a result, so the next digit starts a new
 * number. m_error marks a message in the display, which most keys clear and operations ignore.
 */
#include "calculatorengine.h"

#include "displayformat.h"

#include <algorithm>
#include <cmath>

namespace Controls {

namespace {

// Digits a display holds, as a desk calculator's does.
constexpr int maxDigits = 15;
// Results with more whole digits than the display holds overflow it.
constexpr double maxWhole = 1e15;

} // namespace

CalculatorEngine::CalculatorEngine(double value)
{
    show(value);
}

std::optional<double> CalculatorEngine::value() const
{
    if (m_error)
        return std::nullopt;
    return m_display.toDouble();
}

// Returns false for keys it has no meaning for, so the caller can pass them on.
bool CalculatorEngine::press(QChar key)
{
    const char c = key.toLatin1();
    if (c >= '0' && c <= '9') {
        digit(c - '0');
        return true;
    }
    switch (c) {
    case '.':
    case ',':
        point();
        return true;
    case '+':
        operation(Add);
        return true;
    case '-':
        operation(Subtract);
        return true;
    case '*':
    case 'x':
    case 'X':
        operation(Multiply);
        return true;
    case '/':
    case ':':
        operation(Divide);
        return true;
    case '=':
    case '\r':
    case '\n':
        equals();
        return true;
    case 'C':
    case 'c':
    case '\x7f':
        clear();
        return true;
    case '\b':
        backspace();
        return true;
    case '~':
        changeSign();
        return true;
    default:
        return false;
    }
}

void CalculatorEngine::digit(int digit)
{
    if (m_error)
        clear();
    if (m_newEntry) {
        m_display = QStringLiteral("0");
        m_newEntry = false;
    }
    // Only digits count toward the 15, not the sign or the point.
    if (std::count_if(m_display.cbegin(), m_display.cend(), [](QChar c) { return c.isDigit(); })
        >= maxDigits)
        return;
    // A lone zero is replaced: "0" then 5 gives "5", and "-0" then 5 gives "-5".
    if (m_display == QLatin1String("0"))
        m_display.clear();
    else if (m_display == QLatin1String("-0"))
        m_display = QStringLiteral("-");
    m_display.append(QChar(u'0' + digit));
}

void CalculatorEngine::point()
{
    if (m_error)
        clear();
    if (m_newEntry) {
        m_display = QStringLiteral("0");
        m_newEntry = false;
    }
    if (!m_display.contains(QLatin1Char('.')))
        m_display.append(QLatin1Char('.'));
}

void CalculatorEngine::operation(Operation operation)
{
    if (m_error)
        return;
    // A second operation key in a row changes the operation; it works nothing out.
    if (m_pending != None && !m_newEntry && !apply())
        return;
    // Chained operations work out as they go: 2 + 3 + first gives 5, so the new operand is 5. A
    // failed step leaves the error showing.
    m_operand = m_display.toDouble();
    m_pending = operation;
    m_newEntry = true;
}

bool CalculatorEngine::equals()
{
    if (m_error)
        return false;
    // Pressing = again with nothing pending only marks the display as a result.
    if (m_pending != None && !apply())
        return false;
    m_pending = None;
    m_newEntry = true;
    return true;
}

bool CalculatorEngine::apply()
{
    const double right = m_display.toDouble();
    double result = 0;
    switch (m_pending) {
    case Add:
        result = m_operand + right;
        break;
    case Subtract:
        result = m_operand - right;
        break;
    case Multiply:
        result = m_operand * right;
        break;
    case Divide:
        if (right == 0) {
            setError(QStringLiteral("Cannot divide by zero"));
            return false;
        }
        result = m_operand / right;
        break;
    case None:
        result = right;
        break;
    }
    // The limit is on magnitude: 999999999999999 + 1 reaches 1e15 and shows Overflow.
    if (!std::isfinite(result) || std::fabs(result) >= maxWhole) {
        setError(QStringLiteral("Overflow"));
        return false;
    }
    show(result);
    m_pending = None;
    m_newEntry = true;
    return true;
}

void CalculatorEngine::clear()
{
    m_display = QStringLiteral("0");
    m_operand = 0;
    m_pending = None;
    m_newEntry = true;
    m_error = false;
}

void CalculatorEngine::backspace()
{
    if (m_error) {
        clear();
        return;
    }
    // A result is no entry to take apart.
    if (m_newEntry)
        return;
    m_display.chop(1);
    // Taking the last digit off "-5" leaves "-", which becomes "0".
    if (m_display.isEmpty() || m_display == QLatin1String("-"))
        m_display = QStringLiteral("0");
}

void CalculatorEngine::changeSign()
{
    if (m_error)
        return;
    // A minus goes only on a nonzero number or one being typed, so a zero result never turns into
    // "-0".
    if (m_display.startsWith(QLatin1Char('-')))
        m_display.remove(0, 1);
    else if (m_display.toDouble() != 0 || !m_newEntry)
        m_display.prepend(QLatin1Char('-'));
}

void CalculatorEngine::setError(const QString &message)
{
    // The message replaces the display, so value() gives nothing until a key clears it.
    m_display = message;
    m_error = true;
    m_pending = None;
    m_newEntry = true;
}

// Results keep the digits the display holds, so 0.1 + 0.2 shows (and gives) 0.3.
void CalculatorEngine::show(double value)
{
    // Rounding to 15 significant digits and parsing back drops binary noise before the display
    // text is made.
    const QString rounded = QString::number(value, 'g', maxDigits);
    m_display = plainNumber(rounded.toDouble());
}

} // namespace Controls
