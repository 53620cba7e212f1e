#pragma once

#include "skinoption.h"
#include "style/hoverfade.h"

#include "skin/skinstate.h"

#include <QImage>
#include <QPointer>
#include <QWidget>

class QStyleOption;

namespace Style {
class SkinManager;
}

namespace Controls {

/// Base of the skinned controls: renders what lies behind it plus its skin section in the
/// current state into a cache picture, which paintEvent blits and children paint over.
/// State changes fade over the section's FADINGITERATIONS display frames. The picture follows
/// what lies behind it: when that changes (an ancestor's state or section, a move, a scroll), it
/// is rendered again on the next paint.
class SkinnedWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString skinSection READ skinSection WRITE setSkinSection)
    Q_PROPERTY(int fontPixelSize READ fontPixelSize WRITE setFontPixelSize)

public:
    explicit SkinnedWidget(QWidget *parent = nullptr);
    ~SkinnedWidget() override;
    Q_DISABLE_COPY(SkinnedWidget)

    QString skinSection() const { return m_section; }
    /// Names the section the control is drawn with; repaints it.
    void setSkinSection(const QString &section);
    int fontPixelSize() const;
    void setFontPixelSize(int px);

    /// The state drawn (or being faded to).
    Skin::State skinState() const { return m_state; }
    /// Index of the section in the active skin; -1 when absent or no skin is active.
    int sectionIndex() const;
    /// True when a skin is active for the control; without one it draws in the application's
    /// style.
    bool isSkinned() const;
    /// The text colour of the current state: the section's, else the nearest skinned
    /// ancestor's, else the palette's colour for the control's foreground role.
    QColor fontColor() const { return fontColor(m_state); }
    /// The control's whole picture as shown now (background, section and content).
    const QImage &cachePicture() const;
    /// True while a state fade runs.
    bool isFading() const { return m_fade.isRunning(); }
    /// True when the control draws nothing of its own: it shows what lies behind it and
    /// keeps no picture, so big transparent hosts cost no memory.
    bool isClear() const;
    /// Drops the cache pictures of this control and of every skinned control inside it, at any
    /// depth, plain widgets between them included.
    void invalidateSkin();
    /// Drops this control's own cache picture only; what it holds changed, not its look.
    void invalidatePicture();

    /// What lies behind `widget`: the nearest skinned ancestor's or the window's picture,
    /// and the point of it under the widget's top-left corner; null picture when none.
    static std::pair<const QImage *, QPoint> backgroundOf(const QWidget *widget);

protected:
    /// Sets the state; fades when the section asks for it and the control is visible.
    void setSkinState(Skin::State state);
    /// Draws the control's own content (glyphs, captions, parts) over its section in `state`.
    virtual void paintContent(QPainter &painter, Skin::State state) const;
    /// True when paintContent() draws something.
    virtual bool hasContent() const { return false; }
    /// Where the section is drawn; the rest of the control shows what lies behind it.
    virtual QRect sectionRect() const { return rect(); }
    /// Draws what stands for the section when no skin is active, in the application's style,
    /// before paintContent(); nothing by default, so what lies behind shows.
    virtual void paintStyled(QPainter &painter, Skin::State state) const;
    /// The frame the application's style draws around the content when no skin is active: the
    /// section's borders then.
    virtual QMargins styledBorders() const { return {}; }
    /// Fills `option` from the control for the application's style, as Qt's widgets do;
    /// controls with states of their own add them.
    virtual void initStyleOption(QStyleOption &option) const;
    /// Marks the part that has the keyboard: a dotted frame in `color` inside `rect` over a
    /// skin, the style's focus frame without one.
    void paintFocusFrame(QPainter &painter, const QRect &rect, const QColor &color) const;
    /// Called when the skin, the section or what the look is drawn from changed, for controls
    /// that keep parts of the look outside their picture (a hosted editor's colours).
    virtual void skinLookChanged() { }
    /// Fills the option's common fields for `state`: rectangle, section borders, font, colours.
    void initSkinOption(SkinOption &option, Skin::State state) const;
    /// Paints section `section` in `state` into `rect` over what `painter`'s picture holds there
    /// (a part of the control: a check box's box, a scroll bar's arrow).
    void paintSection(
        QPainter &painter, const QString &section, Skin::State state, const QRect &rect) const;
    /// Draws the picture GLOBALINFO's `key` names (BOXCHECKED, RADIOUNCHECKED…) in `state` into
    /// `rect`, scaled when the sizes differ.
    void paintGlobalPicture(
        QPainter &painter, QByteArrayView key, Skin::State state, const QRect &rect) const;
    /// Size of that picture; empty when the skin has none.
    QSize globalPictureSize(QByteArrayView key) const;
    /// The fixed borders of `section`'s picture; none when it has no picture.
    QMargins sectionBorders(const QString &section) const;
    /// Size of one state picture of `section`; empty when it has no picture.
    QSize sectionPictureSize(const QString &section) const;
    /// The section's text colour of `state` when it names one or gives its own font, else an
    /// invalid colour.
    QColor sectionFontColor(Skin::State state) const;
    /// The text colour of `state`, found as fontColor() says.
    QColor fontColor(Skin::State state) const;
    /// The skin manager the control draws with; nullptr when there is none.
    Style::SkinManager *manager() const;

    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QImage renderState(Skin::State state) const;
    void lookChanged();
    void attachManager();
    void onTick();
    void stopFade();

    QString m_section;
    Skin::State m_state = Skin::State::Normal;
    QPointer<Style::SkinManager> m_manager;
    mutable QImage m_cache;
    mutable bool m_dirty = true;
    // What the cache picture was rendered over: the background picture's key and the offset.
    mutable qint64 m_backgroundKey = 0;
    mutable QPoint m_backgroundOffset;
    Style::HoverFade m_fade;
    bool m_ticking = false;
};

} // namespace Controls
