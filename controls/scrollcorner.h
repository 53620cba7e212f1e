#pragma once

#include "skinnedwidget.h"

namespace Controls {

/// The square between a scroll box's two bars: it continues the vertical bar's track and hides
/// the contents that pass under it.
class ScrollCorner : public SkinnedWidget
{
    Q_OBJECT
public:
    explicit ScrollCorner(QWidget *parent = nullptr);
    ~ScrollCorner() override;
    Q_DISABLE_COPY(ScrollCorner)

protected:
    // Always a picture of its own, over what lies behind the box, even where the skin draws
    // no track: the contents under it must not show.
    bool hasContent() const override { return true; }
    void paintStyled(QPainter &painter, Skin::State state) const override;
};

} // namespace Controls
