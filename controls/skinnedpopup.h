#pragma once

#include "skinnedwidget.h"

namespace Controls {

/// A skinned pop-up window (a calculator, a drop-down list): its own background drawn from its
/// section, over the section's colour where the section leaves it open. It opens under the
/// control that calls it up, or above when there is no room below, and closes on Escape or on
/// a click outside it.
class SkinnedPopup : public SkinnedWidget
{
    Q_OBJECT

public:
    explicit SkinnedPopup(QWidget *parent = nullptr);
    ~SkinnedPopup() override;
    Q_DISABLE_COPY(SkinnedPopup)

    /// Shows the pop-up at the place popupGeometry() gives for `anchor`, with the keyboard.
    void popup(const QWidget *anchor);

Q_SIGNALS:
    /// The pop-up closed, whatever closed it.
    void closed();

protected:
    void paintStyled(QPainter &painter, Skin::State state) const override;
    void keyPressEvent(QKeyEvent *event) override;
    void hideEvent(QHideEvent *event) override;
};

} // namespace Controls
