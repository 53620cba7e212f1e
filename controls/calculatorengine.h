#pragma once

#include <QString>

#include <optional>

namespace Controls {

/// The arithmetic of a pocket calculator, without pixels: a display, an operand waiting for the
/// next one and the operation between them. Keys are worked one at a time, and an operation key
/// after a number works out what is pending first (2 + 3 × 4 shows 5 after "×", 20 after "=").
/// Division by zero and results with more whole digits than the display holds show an error and
/// change nothing else; any digit, point or C then starts afresh.
class CalculatorEngine
{
public:
    enum Operation { None, Add, Subtract, Multiply, Divide };

    /// Starts with `value` on the display; the first digit typed replaces it.
    explicit CalculatorEngine(double value = 0);

    /// What the display shows.
    QString display() const { return m_display; }
    /// True while the display shows an error.
    bool hasError() const { return m_error; }
    /// The number on the display; none while it shows an error.
    std::optional<double> value() const;

    /// Works one key: a digit, '.', '+', '-', '*', '/', '=', 'C' (clear), '\b' (back) or '~'
    /// (change sign); the keyboard's 'x', ':', ',', Enter ('\r', '\n') and Delete (0x7f) too.
    /// Returns false for a character that is no key.
    bool press(QChar key);
    void digit(int digit);
    void point();
    void operation(Operation operation);
    /// Works out what is pending; returns false when that ended in an error.
    bool equals();
    void clear();
    void backspace();
    void changeSign();

private:
    bool apply();
    void setError(const QString &message);
    void show(double value);

    QString m_display = QStringLiteral("0");
    double m_operand = 0;
    Operation m_pending = None;
    bool m_newEntry = true;
    bool m_error = false;
};

} // namespace Controls
