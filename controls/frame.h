#pragma once

#include <QFrame>

namespace Controls {

/// The base of the frames the accordion shows: a panel drawn from the section its frame adapter
/// names.
class Frame : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(QString skinSection READ skinSection WRITE setSkinSection)

public:
    explicit Frame(QWidget *parent = nullptr);
    ~Frame() override;
    Q_DISABLE_COPY(Frame)

    QString skinSection() const { return m_section; }
    void setSkinSection(const QString &section);

private:
    QString m_section;
};

} // namespace Controls
