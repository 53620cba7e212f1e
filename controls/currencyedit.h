#pragma once

#include "comboedit.h"
#include "displayformat.h"

namespace Controls {

class CalculatorPopup;

/// An edit of an amount of money: it shows the value through its display format while it is not
/// being edited and the plain number while it is. Digits, one point and a leading minus can be
/// typed; Enter or leaving the edit takes the number typed, Escape puts the value back, and text
/// that is no number never replaces the value. Its button (or F4, Alt+Down) drops a calculator
/// down, whose result becomes the value.
class CurrencyEdit : public ComboEdit
{
    Q_OBJECT
    Q_PROPERTY(double value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(QString displayFormat READ displayFormat WRITE setDisplayFormat)

public:
    explicit CurrencyEdit(QWidget *parent = nullptr);
    ~CurrencyEdit() override;
    Q_DISABLE_COPY(CurrencyEdit)

    double value() const { return m_value; }
    QString displayFormat() const { return m_formatText; }
    void setDisplayFormat(const QString &format);
    /// True while the user is editing: the plain number is shown.
    bool isEditing() const { return m_editing; }
    /// The calculator, once it has been dropped down; nullptr before.
    CalculatorPopup *calculator() const { return m_calculator; }

public Q_SLOTS:
    /// Sets the value and shows it; values that are not finite are refused.
    void setValue(double value);
    /// Drops the calculator down, starting from the value.
    void showCalculator();

Q_SIGNALS:
    void valueChanged(double value);

protected:
    bool event(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void commitText();
    void showValue();

    double m_value = 0;
    QString m_formatText;
    DisplayFormat m_format;
    bool m_editing = false;
    CalculatorPopup *m_calculator = nullptr;
};

} // namespace Controls
