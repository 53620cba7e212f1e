/*
 * Stores the frame's skin section; each new name goes through changeSkinSection with the widget,
 * the stored name and the new one.
 */
#include "frame.h"

#include "layoutsettings.h"

namespace Controls {

Frame::Frame(QWidget *parent)
    : QFrame(parent)
{ }

Frame::~Frame() = default;

void Frame::setSkinSection(const QString &section)
{
    changeSkinSection(this, m_section, section);
}

} // namespace Controls
