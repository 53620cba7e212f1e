#pragma once

#include "skinlook.h"

#include <QPointer>
#include <QProxyStyle>

#include <memory>

namespace Style {

class SkinManager;
class StateAnimations;
class TextPictures;

/// Draws Qt's own widgets from the active skin, over Fusion. A widget names the section it is
/// drawn with in its "skinSection" property, as a style sheet's selector picks a rule by
/// property, else it takes its kind's section (BUTTON, TOOLBUTTON, CHECKBOX, EDIT, …); the
/// option's state picks the section's state (sunken or on: active; under the pointer: hot).
/// Painting, sizes and hit-testing read the same option, so what is drawn, sized and hit agree.
/// What the skin has no section for, and everything while no skin is active, Fusion draws.
class SkinStyle : public QProxyStyle
{
    Q_OBJECT
public:
    /// An accordion's title bar (a QStyleOptionButton): its section, its caption placed as the
    /// widget's "alignment" property says, and the skin's text shadow while it is hot.
    static constexpr ControlElement CE_AccordionTitle = ControlElement(CE_CustomBase + 1);

    /// Draws with `manager`'s skin; nullptr: the default manager's, found when drawing.
    explicit SkinStyle(SkinManager *manager = nullptr);
    ~SkinStyle() override;
    Q_DISABLE_COPY(SkinStyle)

    /// Makes a SkinStyle the application's style, unless it already is one.
    static void install();
    /// Draws `widget` and everything inside it again as its skin section or an ancestor's
    /// changed: text colours follow sections.
    static void restyle(QWidget *widget);

    /// True while a part of `widget` fades from one state to another.
    bool isFading(const QWidget *widget) const;
    /// The section state `widget` was last drawn in (or is fading to); at rest when the style has
    /// drawn no state of it.
    Skin::State drawnState(const QWidget *widget) const;

    /// Where the background the style draws for `widget` (its section, as a styled background)
    /// holds only opaque pixels, in the widget's coordinates; empty when it draws none there.
    QRect opaqueBackground(const QWidget *widget) const;

    void polish(QWidget *widget) override;
    void unpolish(QWidget *widget) override;
    using QProxyStyle::polish;
    using QProxyStyle::unpolish;

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
        const QWidget *widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
        const QWidget *widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
        QPainter *painter, const QWidget *widget = nullptr) const override;
    QRect subElementRect(SubElement element, const QStyleOption *option,
        const QWidget *widget = nullptr) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex *option,
        SubControl subControl, const QWidget *widget = nullptr) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &contents,
        const QWidget *widget = nullptr) const override;
    void drawItemText(QPainter *painter, const QRect &rect, int flags, const QPalette &palette,
        bool enabled, const QString &text,
        QPalette::ColorRole textRole = QPalette::NoRole) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
        const QWidget *widget = nullptr) const override;
    int styleHint(StyleHint hint, const QStyleOption *option = nullptr,
        const QWidget *widget = nullptr, QStyleHintReturn *returnData = nullptr) const override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The look of the manager's skin; follows the default manager when none was given.
    SkinLook look() const;
    void skinChanged();
    void polishPalette(QWidget *widget) const;
    void polishEditPalette(const SkinLook &look, QWidget *edit, QPalette &palette) const;

    QPointer<SkinManager> m_manager;
    mutable QPointer<SkinManager> m_attached;
    std::unique_ptr<StateAnimations> m_animations;
    std::unique_ptr<TextPictures> m_texts;
};

} // namespace Style
