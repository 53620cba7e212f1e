#pragma once

#include "calculatorengine.h"
#include "popup.h"

namespace Controls {

class Button;
class Label;
class Panel;

/// A pocket calculator dropping down from a currency edit: a display and keys for the digits,
/// the point, + − × ÷, =, C, backspace and ±, worked by the pointer or the keyboard. "=" or
/// Enter hands the result over by accepted() and closes; Escape closes with nothing handed over.
/// An error (division by zero) stays on the display until cleared or closed.
class CalculatorPopup : public Popup
{
    Q_OBJECT

public:
    explicit CalculatorPopup(QWidget *parent = nullptr);
    ~CalculatorPopup() override;
    Q_DISABLE_COPY(CalculatorPopup)

    /// Starts afresh from `value`.
    void setValue(double value);
    /// What the display shows.
    QString display() const;
    /// The key whose caption is `caption`; nullptr when none.
    Button *key(const QString &caption) const;
    QSize sizeHint() const override;

Q_SIGNALS:
    /// "=" or Enter worked out `value`; the pop-up closes.
    void accepted(double value);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void press(QChar key);
    void showDisplay();

    CalculatorEngine m_engine;
    Controls::Panel *m_display;
    Label *m_displayText;
    QList<Button *> m_keys;
};

} // namespace Controls
