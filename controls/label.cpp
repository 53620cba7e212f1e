#include "label.h"

#include <QEvent>
#include <QPainter>

namespace Controls {

Label::Label(QWidget *parent)
    : SkinnedWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

Label::~Label() = default;

void Label::setCaption(const QString &caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    fitToText();
    invalidateSkin();
}

void Label::setAlignment(Qt::Alignment alignment)
{
    if (alignment == m_alignment)
        return;
    m_alignment = alignment;
    invalidateSkin();
}

void Label::setWordWrap(bool on)
{
    if (on == m_wordWrap)
        return;
    m_wordWrap = on;
    fitToText();
    invalidateSkin();
}

void Label::setAutoSize(bool on)
{
    if (on == m_autoSize)
        return;
    m_autoSize = on;
    fitToText();
}

void Label::setColor(const QColor &color)
{
    if (color == m_color)
        return;
    m_color = color;
    invalidateSkin();
}

int Label::textFlags() const
{
    return int(m_alignment) | (m_wordWrap ? Qt::TextWordWrap : 0);
}

QSize Label::sizeHint() const
{
    const QFontMetrics metrics(font());
    // A wrapped label keeps its width and grows downwards.
    const QRect bounds = m_wordWrap
        ? metrics.boundingRect(QRect(0, 0, std::max(width(), 1), 0x7FFF), textFlags(), m_caption)
        : metrics.boundingRect(QRect(), textFlags(), m_caption);
    return { m_wordWrap ? width() : bounds.width(), std::max(bounds.height(), metrics.height()) };
}

void Label::fitToText()
{
    // Measuring text loads its font; a label not shown yet (a whole window being built, a page
    // not yet visited) measures when it is shown, so start-up loads only the fonts it shows.
    m_fitPending = m_autoSize && !m_wordWrap && !isVisible();
    if (m_autoSize && !m_wordWrap && !m_fitPending)
        resize(sizeHint());
}

void Label::paintContent(QPainter &painter, Skin::State state) const
{
    painter.setPen(m_color.isValid() ? m_color : fontColor(state));
    painter.drawText(rect(), textFlags(), m_caption);
}

void Label::showEvent(QShowEvent *event)
{
    if (m_fitPending)
        fitToText();
    SkinnedWidget::showEvent(event);
}

void Label::changeEvent(QEvent *event)
{
    SkinnedWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        fitToText();
}

} // namespace Controls
