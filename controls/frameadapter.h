#pragma once

#include <QObject>

namespace Controls {

/// The non-visual part of a frame's layout that names the section its frame (the adapter's
/// parent) draws its background with.
class FrameAdapter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString skinSection READ skinSection WRITE setSkinSection)

public:
    explicit FrameAdapter(QObject *parent = nullptr);
    ~FrameAdapter() override;
    Q_DISABLE_COPY(FrameAdapter)

    QString skinSection() const { return m_section; }
    /// Names the section and gives it to the frame.
    void setSkinSection(const QString &section);

private:
    QString m_section;
};

} // namespace Controls
