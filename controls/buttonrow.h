#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QAbstractButton;

namespace Controls {

/// Makes a row of buttons one stop of the Tab chain, as a toolbar's buttons are: Tab comes to the
/// row's tab stop, Left and Right (Up and Down) move the keyboard along the row and round from end
/// to end, Home and End to its ends, and Space or Enter works the focused button. The buttons take
/// the keyboard from no click, so a click leaves it where it was.
class ButtonRow : public QObject
{
    Q_OBJECT

public:
    /// `buttons` in the row's order; the first is the tab stop until another is set.
    explicit ButtonRow(const QList<QAbstractButton *> &buttons, QObject *parent = nullptr);
    ~ButtonRow() override;
    Q_DISABLE_COPY(ButtonRow)

    /// The button Tab comes to.
    QAbstractButton *tabStop() const { return m_tabStop; }
    void setTabStop(QAbstractButton *button);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The button `steps` places from `from` that can take the keyboard, round the row.
    QAbstractButton *neighbour(QAbstractButton *from, int steps) const;
    static bool canTakeFocus(const QAbstractButton *button);

    QList<QPointer<QAbstractButton>> m_buttons;
    QPointer<QAbstractButton> m_tabStop;
};

} // namespace Controls
