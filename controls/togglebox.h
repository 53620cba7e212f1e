#pragma once

#include <QCheckBox>
#include <QRadioButton>

namespace Controls {

/// A check box drawn from its skin section ("CHECKBOX" unless the layout names another) with the
/// skin's BOXCHECKED and BOXUNCHECKED glyphs; a dotted frame marks its caption while it has the
/// keyboard, unless showFocus is off.
class CheckBox : public QCheckBox
{
    Q_OBJECT
    Q_PROPERTY(QString skinSection READ skinSection WRITE setSkinSection)
    Q_PROPERTY(int fontPixelSize READ fontPixelSize WRITE setFontPixelSize)
    Q_PROPERTY(bool showFocus READ showFocus WRITE setShowFocus)

public:
    explicit CheckBox(QWidget *parent = nullptr);
    ~CheckBox() override;
    Q_DISABLE_COPY(CheckBox)

    QString skinSection() const { return m_section; }
    void setSkinSection(const QString &section);
    int fontPixelSize() const;
    void setFontPixelSize(int px);
    bool showFocus() const { return m_showFocus; }
    void setShowFocus(bool on);

private:
    QString m_section = QStringLiteral("CHECKBOX");
    bool m_showFocus = true;
};

/// A radio button drawn as a check box is, with the skin's RADIOCHECKED and RADIOUNCHECKED
/// glyphs.
class RadioButton : public QRadioButton
{
    Q_OBJECT
    Q_PROPERTY(QString skinSection READ skinSection WRITE setSkinSection)
    Q_PROPERTY(int fontPixelSize READ fontPixelSize WRITE setFontPixelSize)
    Q_PROPERTY(bool showFocus READ showFocus WRITE setShowFocus)

public:
    explicit RadioButton(QWidget *parent = nullptr);
    ~RadioButton() override;
    Q_DISABLE_COPY(RadioButton)

    QString skinSection() const { return m_section; }
    void setSkinSection(const QString &section);
    int fontPixelSize() const;
    void setFontPixelSize(int px);
    bool showFocus() const { return m_showFocus; }
    void setShowFocus(bool on);

private:
    QString m_section = QStringLiteral("CHECKBOX");
    bool m_showFocus = true;
};

} // namespace Controls
