#pragma once

#include "skinnedbutton.h"

#include <QStyle>

namespace Controls {

/// What a check or radio box's painting, size hint and hit-testing come from.
struct ToggleBoxOption : SkinOption
{
    bool checked = false;
    /// The skin's glyph for the box (GLOBALINFO key) and where it goes.
    QByteArray glyphKey;
    QRect glyphRect;
    QRect captionRect;
};

/// Base of the check and radio boxes: the skin's glyph for the checked or unchecked box at the
/// left, following hover and press, and the caption beside it over a (usually transparent)
/// section. Space and a click toggle it.
class ToggleBox : public SkinnedButton
{
    Q_OBJECT
    Q_PROPERTY(QString caption READ caption WRITE setCaption)
    Q_PROPERTY(bool showFocus READ showFocus WRITE setShowFocus)

public:
    ~ToggleBox() override;
    Q_DISABLE_COPY(ToggleBox)

    QString caption() const { return m_caption; }
    void setCaption(const QString &caption);
    /// Off: no frame marks the box that has the keyboard.
    bool showFocus() const { return m_showFocus; }
    void setShowFocus(bool on);

    /// The box in `state`: its glyph and caption and where they go.
    ToggleBoxOption skinOption(Skin::State state) const;
    QSize sizeHint() const override;

protected:
    explicit ToggleBox(QWidget *parent = nullptr);
    /// The GLOBALINFO key of the glyph for a checked or unchecked box.
    virtual QByteArray glyphKey(bool checked) const = 0;
    /// The style's indicator drawn for the glyph when no skin is active.
    virtual QStyle::PrimitiveElement indicatorElement() const = 0;

    // The glyph shows the check, so the section does not turn active for it.
    Skin::ControlState controlState() const override;
    bool hasContent() const override { return true; }
    void paintContent(QPainter &painter, Skin::State state) const override;

private:
    QSize glyphSize(const QByteArray &key) const;

    QString m_caption;
    bool m_showFocus = true;
};

/// A check box: BOXCHECKED and BOXUNCHECKED.
class CheckBox : public ToggleBox
{
    Q_OBJECT
public:
    explicit CheckBox(QWidget *parent = nullptr);
    ~CheckBox() override;
    Q_DISABLE_COPY(CheckBox)

protected:
    QByteArray glyphKey(bool checked) const override;
    QStyle::PrimitiveElement indicatorElement() const override;
};

/// A radio button: RADIOCHECKED and RADIOUNCHECKED; the radio buttons of one parent exclude each
/// other, and the arrow keys move the check among them.
class RadioButton : public ToggleBox
{
    Q_OBJECT
public:
    explicit RadioButton(QWidget *parent = nullptr);
    ~RadioButton() override;
    Q_DISABLE_COPY(RadioButton)

protected:
    QByteArray glyphKey(bool checked) const override;
    QStyle::PrimitiveElement indicatorElement() const override;
};

} // namespace Controls
