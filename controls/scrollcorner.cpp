#include "scrollcorner.h"

#include <QPainter>

namespace Controls {

ScrollCorner::ScrollCorner(QWidget *parent)
    : SkinnedWidget(parent)
{
    setSkinSection(QStringLiteral("SCROLLBAR2V"));
}

ScrollCorner::~ScrollCorner() = default;

// The corner is the window's, as a scroll area's is.
void ScrollCorner::paintStyled(QPainter &painter, Skin::State) const
{
    painter.fillRect(rect(), palette().window());
}

} // namespace Controls
