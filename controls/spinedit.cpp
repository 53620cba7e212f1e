/*
 * A QSpinBox that keeps the layout's bounds apart from the range the box enforces. Each bound
 * setter stores its value, and applyRange then gives the box either those bounds or, when they are
 * equal or reversed, the whole int range. The constructor applies the default 0..0, so a new box
 * starts unbounded.
 */
#include "spinedit.h"

#include "layoutsettings.h"

#include <limits>

namespace Controls {

SpinEdit::SpinEdit(QWidget *parent)
    : QSpinBox(parent)
{
    applyRange();
}

SpinEdit::~SpinEdit() = default;

void SpinEdit::setSkinSection(const QString &section)
{
    changeSkinSection(this, m_section, section);
}

int SpinEdit::fontPixelSize() const
{
    return Controls::fontPixelSize(this);
}

void SpinEdit::setFontPixelSize(int px)
{
    Controls::setFontPixelSize(this, px);
}

void SpinEdit::setMinimum(int minimum)
{
    m_minimum = minimum;
    applyRange();
}

void SpinEdit::setMaximum(int maximum)
{
    m_maximum = maximum;
    applyRange();
}

void SpinEdit::applyRange()
{
    // A spin box that could never change would be of no use.
    if (m_minimum < m_maximum)
        setRange(m_minimum, m_maximum);
    else
        setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

} // namespace Controls
