#include "speedbutton.h"

#include "imagelist.h"

#include <QPainter>
#include <QStyleOptionToolButton>

namespace Controls {

namespace {

QImage grayed(const QImage &image)
{
    QImage out = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const int gray = qGray(row[x]);
            row[x] = qRgba(gray, gray, gray, qAlpha(row[x]));
        }
    }
    return out;
}

} // namespace

SpeedButton::SpeedButton(QWidget *parent)
    : SkinnedButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

SpeedButton::~SpeedButton() = default;

void SpeedButton::setCaption(const QString &caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    invalidateSkin();
}

void SpeedButton::setImages(const QString &name)
{
    if (name == m_images)
        return;
    m_images = name;
    invalidateSkin();
}

void SpeedButton::setImageIndex(int index)
{
    if (index == m_imageIndex)
        return;
    m_imageIndex = index;
    invalidateSkin();
}

void SpeedButton::setGlyph(const QPixmap &glyph)
{
    m_glyph = glyph;
    invalidateSkin();
}

void SpeedButton::setAlignment(Qt::Alignment alignment)
{
    if (alignment == m_alignment)
        return;
    m_alignment = alignment;
    invalidateSkin();
}

void SpeedButton::setMargin(int px)
{
    if (px == m_margin)
        return;
    m_margin = px;
    invalidateSkin();
}

void SpeedButton::setSpacing(int px)
{
    if (px == m_spacing)
        return;
    m_spacing = px;
    invalidateSkin();
}

void SpeedButton::setDisabledKind(DisabledKinds kind)
{
    if (kind == m_disabledKind)
        return;
    m_disabledKind = kind;
    invalidateSkin();
}

void SpeedButton::setDisabledGlyphKind(DisabledKinds kind)
{
    if (kind == m_disabledGlyphKind)
        return;
    m_disabledGlyphKind = kind;
    invalidateSkin();
}

ImageList *SpeedButton::imageList() const
{
    if (m_images.isEmpty())
        return nullptr;
    return window()->findChild<ImageList *>(m_images);
}

Style::ButtonFaceLayout::Face SpeedButton::face(const QImage &picture) const
{
    const QFontMetrics metrics(font());
    const QSize caption = m_caption.isEmpty()
        ? QSize()
        : QSize(metrics.horizontalAdvance(m_caption), metrics.height());
    return { picture.size(), caption, m_alignment, m_margin, m_spacing };
}

SpeedButtonOption SpeedButton::skinOption(Skin::State state) const
{
    SpeedButtonOption option;
    initSkinOption(option, state);
    option.caption = m_caption;
    if (const ImageList *list = imageList(); list && m_imageIndex >= 0)
        option.picture = list->cell(m_imageIndex);
    if (option.picture.isNull() && !m_glyph.isNull())
        option.picture = m_glyph.toImage();
    const Style::ButtonFaceLayout layout(option.rect, face(option.picture));
    option.pictureRect = layout.pictureRect();
    option.captionRect = layout.captionRect();
    if (!option.enabled) {
        option.captionDisabledKind = m_disabledKind;
        option.pictureDisabledKind = m_disabledGlyphKind;
    }
    return option;
}

QSize SpeedButton::sizeHint() const
{
    const SpeedButtonOption option = skinOption(skinState());
    const QMargins &b = option.borders;
    return Style::ButtonFaceLayout::sizeHint(face(option.picture))
        .grownBy(QMargins(b.left(), b.top(), b.right(), b.bottom()));
}

// A toolbar's button: flat until the pointer is over it, as an auto-raised tool button is.
void SpeedButton::paintStyled(QPainter &painter, Skin::State) const
{
    QStyleOptionToolButton option;
    initStyleOption(option);
    option.state |= QStyle::State_AutoRaise;
    option.subControls = QStyle::SC_ToolButton;
    option.activeSubControls = isDown() ? QStyle::SC_ToolButton : QStyle::SC_None;
    option.toolButtonStyle = Qt::ToolButtonTextOnly;
    style()->drawComplexControl(QStyle::CC_ToolButton, &option, &painter, this);
}

void SpeedButton::paintContent(QPainter &painter, Skin::State state) const
{
    const SpeedButtonOption option = skinOption(state);
    if (!option.picture.isNull()) {
        const DisabledKinds kind = option.pictureDisabledKind;
        painter.save();
        if (kind & Blended)
            painter.setOpacity(0.5);
        painter.drawImage(option.pictureRect.topLeft(),
            (kind & Grayed) ? grayed(option.picture) : option.picture);
        painter.restore();
    }
    if (option.captionRect.isEmpty())
        return;
    const DisabledKinds kind = option.captionDisabledKind;
    QColor color = option.textColor;
    if (kind & Grayed)
        color = QColor::fromRgb(qGray(color.rgb()), qGray(color.rgb()), qGray(color.rgb()));
    painter.save();
    if (kind & Blended)
        painter.setOpacity(0.5);
    painter.setPen(color);
    painter.drawText(option.captionRect, Qt::AlignLeft | Qt::AlignVCenter, m_caption);
    painter.restore();
}

} // namespace Controls
