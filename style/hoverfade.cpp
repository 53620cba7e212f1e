/*
 * Implements the step-counted picture fade and the blend it shows at each step.
 */
#include "hoverfade.h"

#include <QPainter>

#include <algorithm>

namespace Style {

void HoverFade::start(const QImage &from, const QImage &to, int steps)
{
    m_from = from;
    m_to = to;
    m_step = 0;
    // Steps below 1 become 1, so progress() never divides by zero and a single step() ends the
    // fade.
    m_steps = std::max(1, steps);
    m_running = true;
}

void HoverFade::retarget(const QImage &to, int steps)
{
    // Starting from current() makes the partial blend the new origin; retargeting at step 2 of 4
    // starts from a 50% blend.
    start(current(), to, steps);
}

bool HoverFade::step()
{
    if (!m_running)
        return true;
    if (++m_step >= m_steps) {
        stop();
        return true;
    }
    return false;
}

void HoverFade::stop()
{
    m_running = false;
    // Setting step to steps makes progress() report 1 after a stop.
    m_step = m_steps;
    m_from = {};
}

QImage HoverFade::current() const
{
    if (!m_running || m_from.isNull())
        return m_to;
    return blendPictures(m_from, m_to, progress());
}

QImage blendPictures(const QImage &from, const QImage &to, qreal opacity)
{
    if (opacity <= 0 || to.isNull())
        return from;
    if (opacity >= 1 || from.isNull())
        return to;
    // Premultiplied ARGB gives QPainter a format it can draw on, whatever the source format was.
    QImage out = from.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&out);
    painter.setOpacity(opacity);
    painter.drawImage(0, 0, to);
    return out;
}

} // namespace Style
