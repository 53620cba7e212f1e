#pragma once

#include "edit.h"

namespace Controls {

class EditButton;

/// An edit with a drop-down button at its right end; what the button does is the owner's, by
/// buttonClicked().
class ComboEdit : public Edit
{
    Q_OBJECT
public:
    explicit ComboEdit(QWidget *parent = nullptr);
    ~ComboEdit() override;
    Q_DISABLE_COPY(ComboEdit)

    /// The drop-down button.
    EditButton *button() const { return m_button; }

Q_SIGNALS:
    void buttonClicked();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void placeButton();

    EditButton *m_button;
};

} // namespace Controls
