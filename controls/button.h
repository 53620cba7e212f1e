#pragma once

#include "skinnedbutton.h"

namespace Controls {

/// A push button: its section ("BUTTON" unless the layout names another) in three states with
/// the section's fade, and its caption centred. It takes the keyboard by Tab and shows it with
/// a dotted frame inside its borders.
class Button : public SkinnedButton
{
    Q_OBJECT
    Q_PROPERTY(QString caption READ caption WRITE setCaption)

public:
    explicit Button(QWidget *parent = nullptr);
    ~Button() override;
    Q_DISABLE_COPY(Button)

    QString caption() const { return m_caption; }
    void setCaption(const QString &caption);
    QSize sizeHint() const override;

protected:
    bool hasContent() const override { return true; }
    void paintContent(QPainter &painter, Skin::State state) const override;
    void paintStyled(QPainter &painter, Skin::State state) const override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    QString m_caption;
    bool m_showFocus = false;
};

} // namespace Controls
