/*
 * Sets up a down-arrow button that never takes focus and shows the arrow pointer over the edit.
 */
#include "editbutton.h"

namespace Controls {

EditButton::EditButton(QWidget *parent)
    : QToolButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::ArrowCursor);
    setArrowType(Qt::DownArrow);
}

EditButton::~EditButton() = default;

} // namespace Controls
