#include "frameadapter.h"

#include "skinnedwidget.h"

namespace Controls {

FrameAdapter::FrameAdapter(QObject *parent)
    : QObject(parent)
{ }

FrameAdapter::~FrameAdapter() = default;

void FrameAdapter::setSkinSection(const QString &section)
{
    m_section = section;
    if (auto *frame = qobject_cast<SkinnedWidget *>(parent()))
        frame->setSkinSection(section);
}

} // namespace Controls
