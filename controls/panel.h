#pragma once

#include <QFrame>

namespace Controls {

/// A panel drawn from its skin section over what lies behind it, with an optional centred
/// caption.
class Panel : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(QString skinSection READ skinSection WRITE setSkinSection)
    Q_PROPERTY(int fontPixelSize READ fontPixelSize WRITE setFontPixelSize)
    Q_PROPERTY(QString caption READ caption WRITE setCaption)

public:
    explicit Panel(QWidget *parent = nullptr);
    ~Panel() override;
    Q_DISABLE_COPY(Panel)

    QString skinSection() const { return m_section; }
    void setSkinSection(const QString &section);
    int fontPixelSize() const;
    void setFontPixelSize(int px);
    QString caption() const { return m_caption; }
    void setCaption(const QString &caption);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_section;
    QString m_caption;
};

} // namespace Controls
