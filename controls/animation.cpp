#include "animation.h"

#include "animationcover.h"
#include "picturebehind.h"

#include <QWidget>

namespace Controls {

AnimationCover *coverOf(const QWidget *control)
{
    if (!control || !control->parentWidget())
        return nullptr;
    const auto covers
        = control->parentWidget()->findChildren<AnimationCover *>(Qt::FindDirectChildrenOnly);
    for (AnimationCover *cover : covers) {
        if (cover->control() == control && !cover->isHidden())
            return cover;
    }
    return nullptr;
}

QImage pictureOnScreen(QWidget *control)
{
    // Controls draw over their parents' pixels, so the control's own grab would miss them.
    QImage picture = pictureBehind(control, control->devicePixelRatio());
    if (picture.isNull())
        return control->grab().toImage();
    control->render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
    return picture;
}

void prepareForAnimation(QWidget *control, int)
{
    if (!control || !control->parentWidget())
        return;
    if (AnimationCover *cover = coverOf(control)) {
        cover->freeze();
        return;
    }
    new AnimationCover(control, pictureOnScreen(control));
}

void animShowControl(QWidget *control, int durationMs, int maxOpacity, int)
{
    if (!control)
        return;
    control->show();
    AnimationCover *cover = coverOf(control);
    if (!cover)
        return;
    cover->fadeTo(pictureOnScreen(control), durationMs, maxOpacity);
}

} // namespace Controls
