/*
 * Answers skin questions for widgets by resolving a section name to an index in the manager's
 * SkinData and handing drawing to its SectionPainter. The skin and painter pointers are taken from
 * the manager when the look is built. A null manager or no active skin leaves them null, and every
 * query then reports nothing. Paint failures are passed back to the manager, which logs each
 * distinct one.
 */
#include "skinlook.h"

#include "propertyread.h"
#include "skinmanager.h"

#include "skin/optionvalues.h"
#include "skin/sectionpainter.h"
#include "skin/skindata.h"

#include <QPainter>
#include <QWidget>

namespace Style {

SkinLook::SkinLook()
    : SkinLook(SkinManager::defaultManager())
{ }

SkinLook::SkinLook(SkinManager *manager)
    : m_manager(manager)
    , m_skin(manager ? manager->skin() : nullptr)
    , m_painter(manager ? manager->painter() : nullptr)
{ }

int SkinLook::indexOf(const QString &section) const
{
    return m_skin ? m_skin->indexOfName(section) : -1;
}

bool SkinLook::draws(const QString &section, Skin::State state) const
{
    const int index = indexOf(section);
    return index >= 0 && !m_painter->isInvisible(index, int(state));
}

bool SkinLook::paintsOrReports(const QString &section, Skin::State state) const
{
    const int index = indexOf(section);
    return index >= 0
        && (!m_painter->isInvisible(index, int(state))
            || !m_painter->pictureFailure(index).isEmpty());
}

bool SkinLook::paintSection(QPainter &painter, const QString &section, Skin::State state,
    const QRect &rect, bool keepLayer) const
{
    const int index = indexOf(section);
    if (index < 0)
        return false;
    // The section exists, so the call succeeds even though there is nothing to draw.
    if (rect.isEmpty())
        return true;
    // Invisible can also mean a state picture that could not be cut.
    if (m_painter->isInvisible(index, int(state))) {
        // An invisible state whose picture failed to cut is reported to the manager, which logs
        // each distinct failure once.
        if (const QString failure = m_painter->pictureFailure(index); !failure.isEmpty())
            m_manager->reportPaintFailure(section, failure);
        return true;
    }
    const int ratio = Skin::layerRatio(painter);
    // coveredLayer keeps the layer for later paints; passingLayer builds one without keeping it.
    const auto layer = keepLayer
        ? m_painter->coveredLayer(index, int(state), rect.size(), true, ratio)
        : m_painter->passingLayer(index, int(state), rect.size(), ratio);
    Skin::drawLayer(painter, rect.topLeft(), layer.image, layer.cover, layer.ratio);
    // A failure the painter records while building the layer is also reported after drawing.
    if (!m_painter->failure().isEmpty())
        m_manager->reportPaintFailure(section, m_painter->failure());
    return true;
}

QRect SkinLook::opaqueRows(
    const QString &section, Skin::State state, QSize size, qreal devicePixelRatio) const
{
    const int index = indexOf(section);
    if (index < 0 || size.isEmpty() || m_painter->isInvisible(index, int(state)))
        return {};
    // The layer the section is painted with at this ratio, so no second one is made.
    const auto layer = m_painter->coveredLayer(
        index, int(state), size, true, Skin::layerRatio(devicePixelRatio));
    // Only rows opaque in every one of their device rows.
    const int top = (layer.cover.opaqueTop + layer.ratio - 1) / layer.ratio;
    const int bottom = (layer.cover.opaqueTop + layer.cover.opaqueRows) / layer.ratio;
    return QRect(0, top, size.width(), std::max(0, bottom - top));
}

bool SkinLook::hasPart(const QString &section, QByteArrayView key) const
{
    const int index = indexOf(section);
    // The part counts only when the key's option value parses as a borders mask.
    return index >= 0 && Skin::parseBordersMask(m_skin->section(index).options.value(key)).ok();
}

bool SkinLook::paintPart(QPainter &painter, const QString &section, QByteArrayView key,
    Skin::State state, const QRect &rect) const
{
    const int index = indexOf(section);
    if (index < 0)
        return false;
    const int ratio = Skin::layerRatio(painter);
    const QImage part = m_painter->partLayer(index, key, int(state), rect.size(), ratio);
    // A null image, from a part that cannot be cut, returns false so the caller can fall back.
    if (part.isNull())
        return false;
    painter.drawImage(rect, part);
    return true;
}

QMargins SkinLook::borders(const QString &section) const
{
    const int index = indexOf(section);
    if (index < 0 || !m_skin->section(index).bordersMask)
        return {};
    return m_skin->section(index).bordersMask->borders;
}

QSize SkinLook::pictureSize(const QString &section) const
{
    const int index = indexOf(section);
    if (index < 0 || !m_skin->section(index).bordersMask)
        return {};
    return m_skin->section(index).bordersMask->stateSize();
}

int SkinLook::fadeSteps(const QString &section) const
{
    const int index = indexOf(section);
    if (index < 0)
        return 0;
    const Skin::SkinSection &found = m_skin->section(index);
    // One iteration or fewer means no fade at all.
    return found.fadingEnabled && found.fadingIterations > 1 ? found.fadingIterations : 0;
}

QColor SkinLook::ownTextColor(const QString &section, Skin::State state) const
{
    const int index = indexOf(section);
    if (index < 0)
        return {};
    const Skin::SkinSection &found = m_skin->section(index);
    // Every state other than Normal looks up the hot colour key.
    const bool hot = state != Skin::State::Normal;
    // A section that gives its own font gives its colour too, black when it names none.
    if (!found.giveOwnFont && !found.options.find(hot ? "HOTFONTCOLOR" : "FONTCOLOR"))
        return {};
    return QColor::fromRgb(found.look(int(state)).fontColor);
}

QColor SkinLook::ownFillColor(const QString &section) const
{
    const int index = indexOf(section);
    return index < 0 ? QColor() : QColor::fromRgb(m_skin->section(index).normal.color);
}

QColor SkinLook::textColor(const QWidget *widget, const QString &section, Skin::State state) const
{
    if (const QColor own = ownTextColor(section, state); own.isValid())
        return own;
    // Each ancestor's named section is tried in its Normal state, up to and including the window,
    // and no further.
    for (const QWidget *w = widget->parentWidget(); w; w = w->parentWidget()) {
        if (const QColor inherited = ownTextColor(sectionOf(w), Skin::State::Normal);
            inherited.isValid())
            return inherited;
        if (w->isWindow())
            break;
    }
    // Not the disabled group: disabled controls tone themselves down as they are told to.
    return widget->palette().color(QPalette::Active, widget->foregroundRole());
}

QImage SkinLook::globalPicture(QByteArrayView key, Skin::State state) const
{
    return m_painter ? m_painter->globalPicture(key, int(state)) : QImage();
}

int SkinLook::globalNumber(QByteArrayView key, int fallback) const
{
    if (!m_skin)
        return fallback;
    // A value that does not parse as a number also gives the fallback.
    const auto number = Skin::parseNumber(m_skin->globalInfo().value(key));
    return number ? number.value() : fallback;
}

QColor SkinLook::globalColor(QByteArrayView key) const
{
    if (!m_skin)
        return {};
    const auto color = Skin::parseColor(m_skin->globalInfo().value(key));
    return color ? QColor::fromRgb(color.value()) : QColor();
}

std::optional<QString> SkinLook::sectionFor(const QWidget *widget, const QString &fallback) const
{
    if (!m_skin || !widget)
        return std::nullopt;
    // A present property is returned as it stands, even when empty, and without checking that the
    // skin has that section.
    const QVariant named = readProperty(widget, "skinSection");
    if (named.isValid())
        return named.toString();
    if (indexOf(fallback) >= 0)
        return fallback;
    return std::nullopt;
}

QString sectionOf(const QWidget *widget, const QString &fallback)
{
    // Unlike sectionFor, an empty or absent property gives the fallback here.
    const QString named = readProperty(widget, "skinSection").toString();
    return named.isEmpty() ? fallback : named;
}

} // namespace Style
