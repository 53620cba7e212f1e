#include "titleitem.h"

#include "framebar.h"
#include "style/skinmanager.h"

#include "skin/skindata.h"

#include <QPainter>
#include <QStyleOptionButton>

#include <algorithm>

namespace Controls {

namespace {

// Room between the bar's ends and its caption, beyond the section's borders.
constexpr int captionIndent = 8;

} // namespace

TitleItem::TitleItem(QWidget *parent)
    : SkinnedButton(parent)
{
    // Like a toolbar's buttons, title bars leave the keyboard with the screen's fields.
    setFocusPolicy(Qt::NoFocus);
    connect(this, &SkinnedButton::clicked, this, [this] {
        if (FrameBar *bar = frameBar())
            bar->itemClicked(this);
    });
}

TitleItem::~TitleItem() = default;

void TitleItem::setCaption(const QString &caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    invalidateSkin();
}

void TitleItem::setAlignment(Qt::Alignment alignment)
{
    if (alignment == m_alignment)
        return;
    m_alignment = alignment;
    invalidateSkin();
}

FrameBar *TitleItem::frameBar() const
{
    return qobject_cast<FrameBar *>(parentWidget());
}

int TitleItem::index() const
{
    const FrameBar *bar = frameBar();
    return bar ? int(bar->items().indexOf(const_cast<TitleItem *>(this))) : -1;
}

QRect TitleItem::captionRect() const
{
    const QMargins borders = sectionBorders(skinSection());
    return rect().adjusted(borders.left() + captionIndent, 0, -borders.right() - captionIndent, 0);
}

void TitleItem::paintStyled(QPainter &painter, Skin::State) const
{
    QStyleOptionButton option;
    initStyleOption(option);
    style()->drawControl(QStyle::CE_PushButtonBevel, &option, &painter, this);
}

void TitleItem::paintContent(QPainter &painter, Skin::State state) const
{
    const int flags = int(m_alignment & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter;
    // The hot caption is light on the same light bar: the skin's text shadow, softened by its
    // blur into a halo, keeps it readable.
    const Skin::SkinData *skin = manager() ? manager()->skin() : nullptr;
    if (state != Skin::State::Normal && skin) {
        const auto shadow = Skin::parseColor(skin->globalInfo().value("SHADOW1COLOR"));
        const auto offset = Skin::parseNumber(skin->globalInfo().value("SHADOW1OFFSET"));
        const auto blur = Skin::parseNumber(skin->globalInfo().value("SHADOW1BLUR"));
        const int d = offset ? offset.value() : 1;
        const int spread = std::clamp(blur ? blur.value() : 0, 0, 2);
        if (shadow) {
            painter.save();
            painter.setPen(QColor::fromRgb(shadow.value()));
            painter.setOpacity(spread ? 0.3 : 1.0);
            for (int dy = -spread; dy <= spread; ++dy) {
                for (int dx = -spread; dx <= spread; ++dx)
                    painter.drawText(captionRect().translated(d + dx, d + dy), flags, m_caption);
            }
            painter.restore();
        }
    }
    painter.setPen(fontColor(state));
    painter.drawText(captionRect(), flags, m_caption);
}

} // namespace Controls
