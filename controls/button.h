#pragma once

#include <QPushButton>

namespace Controls {

/// A push button drawn from its skin section ("BUTTON" unless the layout names another): the
/// section in three states with its fade, the caption centred, a dotted frame inside the borders
/// while it has the keyboard.
class Button : public QPushButton
{
    Q_OBJECT
    Q_PROPERTY(QString skinSection READ skinSection WRITE setSkinSection)
    Q_PROPERTY(int fontPixelSize READ fontPixelSize WRITE setFontPixelSize)

public:
    explicit Button(QWidget *parent = nullptr);
    ~Button() override;
    Q_DISABLE_COPY(Button)

    QString skinSection() const { return m_section; }
    void setSkinSection(const QString &section);
    int fontPixelSize() const;
    void setFontPixelSize(int px);

private:
    QString m_section = QStringLiteral("BUTTON");
};

} // namespace Controls
