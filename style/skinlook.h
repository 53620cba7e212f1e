#pragma once

#include "skin/skinstate.h"

#include <QColor>
#include <QImage>
#include <QMargins>
#include <QString>

#include <optional>

class QPainter;
class QWidget;

namespace Skin {
class SkinData;
class SectionPainter;
} // namespace Skin

namespace Style {

class SkinManager;

/// What the active skin gives a widget: its sections' pictures, borders and text colours, and
/// GLOBALINFO's pictures. Every call answers "nothing" while no skin is active.
class SkinLook
{
public:
    /// The look of the default manager's active skin.
    SkinLook();
    explicit SkinLook(SkinManager *manager);

    /// True when a skin is active.
    bool isActive() const { return m_skin != nullptr; }
    /// The section's index; -1 when the skin has no such section.
    int indexOf(const QString &section) const;
    /// True when `section` exists and draws something of its own in `state`.
    bool draws(const QString &section, Skin::State state) const;
    /// True when painting `section` in `state` does anything: draws something of its own, or
    /// reports that the section's picture cannot be cut.
    bool paintsOrReports(const QString &section, Skin::State state) const;
    /// Paints `section` in `state` into `rect` over what `painter` already holds there; false
    /// when the skin has no such section. Off `keepLayer`: into a picture kept elsewhere, so the
    /// section's layer is not kept as well.
    bool paintSection(QPainter &painter, const QString &section, Skin::State state,
        const QRect &rect, bool keepLayer = true) const;
    /// The rows in which `section`'s layer at `size` in `state`, drawn at `devicePixelRatio`,
    /// holds only opaque pixels, as a rectangle in the layer; empty when it has none (or no
    /// such section).
    QRect opaqueRows(
        const QString &section, Skin::State state, QSize size, qreal devicePixelRatio) const;
    /// True when `section` has a further picture that its key `key` names in the "^" notation
    /// (PROGRESSH's LRGN: a bar's filled part).
    bool hasPart(const QString &section, QByteArrayView key) const;
    /// Paints that picture of `section` in `state` as a nine-slice into `rect`; false when the
    /// section has no such picture or it cannot be cut.
    bool paintPart(QPainter &painter, const QString &section, QByteArrayView key, Skin::State state,
        const QRect &rect) const;
    /// The section's fixed borders; none when it has no picture.
    QMargins borders(const QString &section) const;
    /// Size of one of the section's state pictures; empty when it has none.
    QSize pictureSize(const QString &section) const;
    /// How many frames the section's state changes fade over; 0 when they do not fade.
    int fadeSteps(const QString &section) const;
    /// The section's own text colour of `state`: when it names one or gives its own font;
    /// invalid otherwise.
    QColor ownTextColor(const QString &section, Skin::State state) const;
    /// The section's fill colour at rest; invalid when the skin has no such section.
    QColor ownFillColor(const QString &section) const;
    /// The text colour `widget` draws in with `section` in `state`: the section's own, else the
    /// nearest ancestor's section's (the window's included), else the palette's.
    QColor textColor(const QWidget *widget, const QString &section, Skin::State state) const;
    /// GLOBALINFO's picture `key` (BOXCHECKED…) in `state`; null when the skin has none.
    QImage globalPicture(QByteArrayView key, Skin::State state) const;
    /// A number GLOBALINFO gives; `fallback` when absent or no number.
    int globalNumber(QByteArrayView key, int fallback) const;
    /// A colour GLOBALINFO names (BORDERCOLOR, HOTCOLOR); invalid when absent.
    QColor globalColor(QByteArrayView key) const;
    /// The section `widget` is drawn with: the one it names in its "skinSection" property (empty
    /// when it names none of its own yet has the property: nothing but its content is drawn),
    /// else `fallback` when the skin has it; nothing (the base style draws) otherwise, and while
    /// no skin is active.
    std::optional<QString> sectionFor(const QWidget *widget, const QString &fallback) const;
    /// The active skin, or nullptr.
    const Skin::SkinData *skin() const { return m_skin; }

private:
    SkinManager *m_manager = nullptr;
    const Skin::SkinData *m_skin = nullptr;
    Skin::SectionPainter *m_painter = nullptr;
};

/// The section `widget` names in its "skinSection" property; `fallback` when it names none.
QString sectionOf(const QWidget *widget, const QString &fallback = {});

} // namespace Style
