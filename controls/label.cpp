#include "label.h"

#include "layoutsettings.h"

#include "style/skinstyle.h"

#include <QEvent>

namespace Controls {

Label::Label(QWidget *parent)
    : QLabel(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

Label::~Label() = default;

void Label::setAutoSize(bool on)
{
    if (on == m_autoSize)
        return;
    m_autoSize = on;
    fitToText();
}

void Label::setFontColor(const QColor &color)
{
    if (color == m_fontColor)
        return;
    m_fontColor = color;
    Style::SkinStyle::restyle(this);
}

int Label::fontPixelSize() const
{
    return Controls::fontPixelSize(this);
}

void Label::setFontPixelSize(int px)
{
    Controls::setFontPixelSize(this, px);
}

QSize Label::sizeHint() const
{
    const QFontMetrics metrics(font());
    const int flags = int(alignment()) | (wordWrap() ? Qt::TextWordWrap : 0);
    const QRect bounds = wordWrap()
        ? metrics.boundingRect(QRect(0, 0, std::max(width(), 1), 0x7FFF), flags, text())
        : metrics.boundingRect(QRect(), flags, text());
    return { wordWrap() ? width() : bounds.width(), std::max(bounds.height(), metrics.height()) };
}

void Label::fitToText()
{
    // Measuring text loads its font; a label not shown yet (a whole window being built, a page
    // not yet visited) measures when it is shown, so start-up loads only the fonts it shows.
    const bool fits = m_autoSize && !wordWrap();
    m_fitPending = fits && !isVisible();
    if (fits && !m_fitPending)
        resize(sizeHint());
}

void Label::setText(const QString &text)
{
    QLabel::setText(text);
    fitToText();
}

void Label::showEvent(QShowEvent *event)
{
    if (m_fitPending)
        fitToText();
    QLabel::showEvent(event);
}

void Label::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        fitToText();
}

} // namespace Controls
