/*
 * Stores a skin section name and forwards it to its parent widget.
 */
#include "frameadapter.h"

#include <QWidget>

namespace Controls {

FrameAdapter::FrameAdapter(QObject *parent)
    : QObject(parent)
{ }

FrameAdapter::~FrameAdapter() = default;

void FrameAdapter::setSkinSection(const QString &section)
{
    m_section = section;
    // Without a widget parent, only the name is kept.
    if (auto *frame = qobject_cast<QWidget *>(parent()))
        frame->setProperty("skinSection", section);
}

} // namespace Controls
