/*
 * Builds an image of what the skin draws behind a widget. The window's stored picture is copied in
 * first, and then the sections of the styled ancestors are painted from the window down.
 */
#include "picturebehind.h"

#include "windowskinprovider.h"

#include "style/skinlook.h"

#include <QPainter>
#include <QWidget>
#include <QtMath>

namespace Controls {

QImage pictureBehind(const QWidget *widget, qreal ratio)
{
    const Style::SkinLook look;
    if (!look.isActive() || widget->size().isEmpty())
        return {};
    // Pixel sizes round up, so a 101-wide widget at ratio 1.5 gets 152 pixels.
    QImage picture(QSize(qCeil(widget->width() * ratio), qCeil(widget->height() * ratio)),
        QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    const QWidget *window = widget->window();
    if (const WindowSkinProvider *provider = WindowSkinProvider::of(window); provider) {
        const QImage &windowPicture = provider->windowPicture();
        const qreal windowRatio = windowPicture.devicePixelRatio();
        // The source is the widget's place in the window, scaled by the window picture's own
        // ratio, which may differ from `ratio`.
        painter.drawImage(QRectF(QPointF(), widget->size()), windowPicture,
            QRectF(QPointF(widget->mapTo(window, QPoint())) * windowRatio,
                QSizeF(widget->size()) * windowRatio));
    }
    // From the window down, as Qt paints them.
    QList<const QWidget *> ancestors;
    // The window itself is left out, since its look comes from the provider's picture.
    for (const QWidget *w = widget->parentWidget(); w && !w->isWindow(); w = w->parentWidget())
        ancestors.prepend(w);
    for (const QWidget *ancestor : ancestors) {
        const QString section = Style::sectionOf(ancestor);
        // Only ancestors with a section and a styled background paint one.
        if (section.isEmpty() || !ancestor->testAttribute(Qt::WA_StyledBackground))
            continue;
        // The offset is negated so the ancestor's rectangle lands where it lies relative to the
        // widget.
        const QPoint at = -widget->mapTo(ancestor, QPoint());
        look.paintSection(painter, section, Skin::State::Normal, QRect(at, ancestor->size()));
    }
    return picture;
}

} // namespace Controls
