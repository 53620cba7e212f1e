#pragma once

#include "skinnededit.h"
#include "spinrange.h"

namespace Controls {

class EditButton;

/// An edit of a whole number with up and down buttons at its right end; the arrow keys, the
/// wheel and the buttons (held, they repeat) step it, and typed text becomes the value when the
/// edit is left or Enter is pressed, unless it is no number: then the value stays.
class SpinEdit : public SkinnedEdit
{
    Q_OBJECT
    Q_PROPERTY(int value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(int minimum READ minimum WRITE setMinimum)
    Q_PROPERTY(int maximum READ maximum WRITE setMaximum)

public:
    explicit SpinEdit(QWidget *parent = nullptr);
    ~SpinEdit() override;
    Q_DISABLE_COPY(SpinEdit)

    int value() const { return m_value; }
    int minimum() const { return m_range.minimum; }
    void setMinimum(int minimum);
    int maximum() const { return m_range.maximum; }
    void setMaximum(int maximum);
    /// The up and down buttons.
    EditButton *upButton() const { return m_up; }
    EditButton *downButton() const { return m_down; }

public Q_SLOTS:
    /// Sets the value, brought within the bounds, and shows it.
    void setValue(int value);
    /// Moves the value by `steps`.
    void stepBy(int steps);

Q_SIGNALS:
    void valueChanged(int value);

protected:
    int reservedRight() const override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void commitText();
    void showValue();

    SpinRange m_range;
    int m_value = 0;
    int m_wheelRest = 0;
    EditButton *m_up;
    EditButton *m_down;
};

} // namespace Controls
