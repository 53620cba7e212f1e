#include "animation.h"

#include "animationcover.h"
#include "picturebehind.h"

#include <QBackingStore>
#include <QWidget>
#include <QWindow>

namespace Controls {

namespace {

// True when a native widget lies between `control` and its window, or a widget stacked above
// the control or one of its ancestors overlaps it: the window's pixels there are not all the
// control's.
bool isOverlapped(const QWidget *control)
{
    const QWidget *window = control->window();
    const QRect area(control->mapTo(window, QPoint()), control->size());
    for (const QWidget *w = control; w != window; w = w->parentWidget()) {
        if (w->testAttribute(Qt::WA_NativeWindow))
            return true;
        const QObjectList &siblings = w->parentWidget()->children();
        for (qsizetype i = siblings.indexOf(w) + 1; i < siblings.size(); ++i) {
            const QObject *sibling = siblings.at(i);
            if (!sibling->isWidgetType())
                continue;
            const auto *above = static_cast<const QWidget *>(sibling);
            if (!above->isWindow() && above->isVisible()
                && QRect(above->mapTo(window, QPoint()), above->size()).intersects(area))
                return true;
        }
    }
    return false;
}

// What the window shows at `control`'s place, read back from the pixels it last put on screen;
// null where those cannot be read or are not the control's alone.
QImage shownAt(const QWidget *control)
{
    const QWidget *window = control->window();
    QBackingStore *store = window->backingStore();
    QPaintDevice *device = store ? store->paintDevice() : nullptr;
    const QWindow *handle = window->windowHandle();
    if (!device || device->devType() != QInternal::Image || !handle || !handle->isExposed()
        || !control->isVisible() || isOverlapped(control))
        return {};
    const auto *shown = static_cast<const QImage *>(device);
    const QRect place(control->mapTo(window, QPoint()), control->size());
    if (shown->devicePixelRatio() != 1.0 || !shown->rect().contains(place))
        return {};
    return shown->copy(place);
}

} // namespace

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
    // The screen shows the control as it is: its pixels are read back rather than drawn again.
    const QImage shown = shownAt(control);
    new AnimationCover(control, shown.isNull() ? pictureOnScreen(control) : shown);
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
