#pragma once

#include <QLineEdit>

namespace Controls {

/// A line edit drawn from its skin section ("EDIT" unless the layout names another), lit (hot)
/// under the pointer and while it has the keyboard, in the skin's text and selection colours.
/// The label that names it is a buddy label of the layout.
class Edit : public QLineEdit
{
    Q_OBJECT
    Q_PROPERTY(QString skinSection READ skinSection WRITE setSkinSection)
    Q_PROPERTY(int fontPixelSize READ fontPixelSize WRITE setFontPixelSize)

public:
    explicit Edit(QWidget *parent = nullptr);
    ~Edit() override;
    Q_DISABLE_COPY(Edit)

    QString skinSection() const { return m_section; }
    void setSkinSection(const QString &section);
    int fontPixelSize() const;
    void setFontPixelSize(int px);

private:
    QString m_section = QStringLiteral("EDIT");
};

} // namespace Controls
