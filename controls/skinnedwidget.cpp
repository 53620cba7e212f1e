/*
 * Draws a control from its skin section into a cached image composed over the picture of what lies
 * behind it, or from the style when no skin is active. cachePicture() renders through
 * renderState() and keeps the result until the widget is marked dirty, resized, or finds a changed
 * background; paintEvent() copies that cache to the screen. setSkinState() either switches state
 * outright or starts a fade stepped by the shared animation clock, which is acquired and released
 * in pairs through m_ticking. invalidateSkin() marks this control and every skinned descendant
 * dirty, since text colours and backgrounds come down from ancestors.
 */
#include "skinnedwidget.h"

#include "accessibility.h"
#include "style/animationclock.h"
#include "style/skinmanager.h"
#include "windowskinprovider.h"

#include "skin/sectionpainter.h"
#include "skin/skindata.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace Controls {

SkinnedWidget::SkinnedWidget(QWidget *parent)
    : QWidget(parent)
{
    installAccessibility();
    attachManager();
}

SkinnedWidget::~SkinnedWidget()
{
    // The clock is held only while m_ticking is set, so releasing here keeps acquire and release
    // paired.
    if (m_ticking)
        Style::AnimationClock::instance()->release();
}

void SkinnedWidget::setSkinSection(const QString &section)
{
    if (section == m_section)
        return;
    m_section = section;
    invalidateSkin();
}

int SkinnedWidget::fontPixelSize() const
{
    // QFontInfo reports the pixel size actually resolved, so this also answers for fonts given in
    // points.
    return QFontInfo(font()).pixelSize();
}

void SkinnedWidget::setFontPixelSize(int px)
{
    QFont f = font();
    f.setPixelSize(px);
    setFont(f);
}

Style::SkinManager *SkinnedWidget::manager() const
{
    // Controls made before the manager (tests, other layouts) find it on first use.
    if (!m_manager)
        const_cast<SkinnedWidget *>(this)->attachManager();
    return m_manager;
}

int SkinnedWidget::sectionIndex() const
{
    const Skin::SkinData *skin = manager() ? m_manager->skin() : nullptr;
    // Gives -1 with no manager, no skin, or a section name the skin lacks; callers test for a
    // negative index.
    return skin ? skin->indexOf(m_section.toLatin1()) : -1;
}

bool SkinnedWidget::isSkinned() const
{
    return manager() && m_manager->isActive();
}

QColor SkinnedWidget::sectionFontColor(Skin::State state) const
{
    const int index = sectionIndex();
    if (index < 0)
        return {};
    const Skin::SkinSection &section = m_manager->skin()->section(index);
    // Every state but Normal counts as hot when choosing which colour option the section must
    // name.
    const bool hot = state != Skin::State::Normal;
    // A section that gives its own font gives its colour too, black when it names none.
    if (!section.giveOwnFont && !section.options.find(hot ? "HOTFONTCOLOR" : "FONTCOLOR"))
        return {};
    return QColor::fromRgb(section.look(int(state)).fontColor);
}

QColor SkinnedWidget::fontColor(Skin::State state) const
{
    if (const QColor own = sectionFontColor(state); own.isValid())
        return own;
    // Takes the Normal colour of the nearest skinned ancestor that names one, stopping at the
    // window so a pop-up never borrows from the window beneath it.
    for (const QWidget *w = parentWidget(); w; w = w->parentWidget()) {
        if (const auto *skinned = qobject_cast<const SkinnedWidget *>(w)) {
            if (const QColor inherited = skinned->sectionFontColor(Skin::State::Normal);
                inherited.isValid())
                return inherited;
        }
        if (w->isWindow())
            break;
    }
    // The window's frame section carries the text colour the skin gives the whole form.
    const Skin::SkinData *skin = manager() ? m_manager->skin() : nullptr;
    if (const auto *provider = WindowSkinProvider::of(window()); provider && skin) {
        const int index = skin->indexOf(provider->skinSection().toLatin1());
        if (index >= 0 && skin->section(index).options.find("FONTCOLOR"))
            return QColor::fromRgb(skin->section(index).normal.fontColor);
    }
    // Not the disabled group: disabled controls tone themselves down as they are told to.
    return palette().color(QPalette::Active, foregroundRole());
}

const QImage &SkinnedWidget::cachePicture() const
{
    const auto [background, offset] = backgroundOf(this);
    // Zero stands for "nothing behind", so losing or gaining a background also counts as a change.
    const qint64 backgroundKey = background ? background->cacheKey() : 0;
    const bool behindChanged = backgroundKey != m_backgroundKey || offset != m_backgroundOffset;
    // The running fade blends pictures made over the old background, so it is dropped and the
    // current state rendered anew.
    if (behindChanged && m_fade.isRunning())
        const_cast<SkinnedWidget *>(this)->stopFade();
    if (m_dirty || behindChanged || m_cache.size() != size()) {
        m_cache = renderState(m_state);
        m_dirty = false;
        m_backgroundKey = backgroundKey;
        m_backgroundOffset = offset;
    }
    return m_cache;
}

void SkinnedWidget::invalidatePicture()
{
    // Only this control is marked; invalidateSkin() also reaches descendants and calls
    // lookChanged().
    m_dirty = true;
    if (m_fade.isRunning())
        stopFade();
    update();
}

void SkinnedWidget::invalidateSkin()
{
    m_dirty = true;
    if (m_fade.isRunning())
        stopFade();
    lookChanged();
    // Text colours follow ancestors' sections too, so a picture's key alone does not tell.
    for (SkinnedWidget *inner : findChildren<SkinnedWidget *>()) {
        inner->m_dirty = true;
        inner->lookChanged();
    }
}

void SkinnedWidget::lookChanged()
{
    // Drawn by the style, the control paints over its parent, which must paint under it again
    // from the next frame on (a skinned one covered it whole).
    if (!isSkinned())
        setAttribute(Qt::WA_OpaquePaintEvent, false);
    update();
    skinLookChanged();
}

bool SkinnedWidget::isClear() const
{
    // Content or a running fade means something is drawn even where the section itself shows
    // nothing.
    if (hasContent() || m_fade.isRunning())
        return false;
    Skin::SectionPainter *painter = manager() ? m_manager->painter() : nullptr;
    return painter && painter->isInvisible(sectionIndex(), int(m_state));
}

std::pair<const QImage *, QPoint> SkinnedWidget::backgroundOf(const QWidget *widget)
{
    // A window of its own (a pop-up) has nothing of its parent's behind it.
    if (widget->isWindow())
        return { nullptr, QPoint() };
    // The offset adds up positions until an ancestor's picture is used, so it is in that
    // ancestor's coordinates: a control at (5,5) in a clear group at (10,20) on a skinned panel
    // gets (15,25).
    QPoint offset = widget->pos();
    for (const QWidget *p = widget->parentWidget(); p; p = p->parentWidget()) {
        const auto *skinned = qobject_cast<const SkinnedWidget *>(p);
        // Clear ancestors are skipped, as they draw nothing of their own over what lies behind
        // them.
        if (skinned && !skinned->isClear())
            return { &skinned->cachePicture(), offset };
        if (p->isWindow()) {
            const WindowSkinProvider *provider = WindowSkinProvider::of(p);
            return { provider ? &provider->windowPicture() : nullptr, offset };
        }
        offset += p->pos();
    }
    return { nullptr, offset };
}

void SkinnedWidget::setSkinState(Skin::State state)
{
    if (state == m_state)
        return;
    const int index = sectionIndex();
    const Skin::SkinData *skin = m_manager ? m_manager->skin() : nullptr;
    // A fade needs a known section, a visible control, fading switched on and more than one
    // iteration; a valid index implies the skin exists.
    const bool fades = index >= 0 && isVisible() && skin->section(index).fadingEnabled
        && skin->section(index).fadingIterations > 1;
    if (!fades) {
        m_state = state;
        stopFade();
        m_dirty = true;
        update();
        return;
    }
    // Taken before m_state changes, so the fade starts from the picture currently on screen.
    const QImage shown = cachePicture();
    m_state = state;
    const QImage target = renderState(state);
    const int steps = skin->section(index).fadingIterations;
    // A fade in progress is turned toward the new target rather than restarted from its starting
    // picture.
    if (m_fade.isRunning())
        m_fade.retarget(target, steps);
    else
        m_fade.start(shown, target, steps);
    // Connects and acquires only once per fade, however many state changes arrive during it.
    if (!m_ticking) {
        m_ticking = true;
        Style::AnimationClock *clock = Style::AnimationClock::instance();
        connect(clock, &Style::AnimationClock::ticked, this, &SkinnedWidget::onTick);
        clock->acquire();
    }
    m_cache = m_fade.current();
    // Not dirty, so cachePicture() returns the blend frame rather than rendering the new state
    // outright.
    m_dirty = false;
    update();
}

void SkinnedWidget::onTick()
{
    // When step() reports the fade finished, the next paint renders the target state afresh
    // instead of keeping the last blend.
    if (m_fade.step()) {
        stopFade();
        m_dirty = true;
    } else {
        m_cache = m_fade.current();
    }
    update();
}

void SkinnedWidget::stopFade()
{
    m_fade.stop();
    if (!m_ticking)
        return;
    m_ticking = false;
    Style::AnimationClock *clock = Style::AnimationClock::instance();
    disconnect(clock, &Style::AnimationClock::ticked, this, &SkinnedWidget::onTick);
    clock->release();
}

void SkinnedWidget::paintContent(QPainter &, Skin::State) const { }

void SkinnedWidget::paintStyled(QPainter &, Skin::State) const { }

void SkinnedWidget::initStyleOption(QStyleOption &option) const
{
    option.initFrom(this);
}

void SkinnedWidget::paintFocusFrame(QPainter &painter, const QRect &rect, const QColor &color) const
{
    if (!isSkinned()) {
        QStyleOptionFocusRect option;
        initStyleOption(option);
        option.rect = rect;
        // Callers mark only a keyboard arrival, which is what this flag tells the style.
        option.state |= QStyle::State_KeyboardFocusChange;
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
        return;
    }
    // Skinned: a one-pixel dotted rectangle in the given colour, shrunk by one at the right and
    // bottom so the pen stays inside the rectangle.
    painter.save();
    painter.setPen(QPen(color, 1, Qt::DotLine));
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
    painter.restore();
}

void SkinnedWidget::initSkinOption(SkinOption &option, Skin::State state) const
{
    option.rect = rect();
    option.state = state;
    // Borders come from the section's mask when a skin is active and from the style's frame
    // otherwise.
    option.borders = isSkinned() ? sectionBorders(m_section) : styledBorders();
    option.font = font();
    option.textColor = fontColor(state);
    option.enabled = isEnabled();
    option.focused = hasFocus();
}

void SkinnedWidget::paintSection(
    QPainter &painter, const QString &section, Skin::State state, const QRect &rect) const
{
    Skin::SectionPainter *sections = manager() ? m_manager->painter() : nullptr;
    if (!sections || rect.isEmpty())
        return;
    const int index = m_manager->skin()->indexOf(section.toLatin1());
    // Sections invisible in this state are skipped, leaving whatever is already painted.
    if (sections->isInvisible(index, int(state)))
        return;
    painter.drawImage(rect.topLeft(), sections->layer(index, int(state), rect.size()));
    if (!sections->failure().isEmpty())
        m_manager->reportPaintFailure(section, sections->failure());
}

void SkinnedWidget::paintGlobalPicture(
    QPainter &painter, QByteArrayView key, Skin::State state, const QRect &rect) const
{
    Skin::SectionPainter *sections = manager() ? m_manager->painter() : nullptr;
    const QImage picture = sections ? sections->globalPicture(key, int(state)) : QImage();
    if (picture.isNull() || rect.isEmpty())
        return;
    // An exact fit is copied as is; any other size is scaled smoothly into the rectangle.
    if (picture.size() == rect.size()) {
        painter.drawImage(rect.topLeft(), picture);
        return;
    }
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(rect, picture);
    painter.restore();
}

QSize SkinnedWidget::globalPictureSize(QByteArrayView key) const
{
    Skin::SectionPainter *sections = manager() ? m_manager->painter() : nullptr;
    return sections ? sections->globalPicture(key, 0).size() : QSize();
}

QMargins SkinnedWidget::sectionBorders(const QString &section) const
{
    const Skin::SkinData *skin = manager() ? m_manager->skin() : nullptr;
    const int index = skin ? skin->indexOf(section.toLatin1()) : -1;
    // Sections without a borders mask have no borders, and so no picture size either.
    if (index < 0 || !skin->section(index).bordersMask)
        return {};
    return skin->section(index).bordersMask->borders;
}

QSize SkinnedWidget::sectionPictureSize(const QString &section) const
{
    const Skin::SkinData *skin = manager() ? m_manager->skin() : nullptr;
    const int index = skin ? skin->indexOf(section.toLatin1()) : -1;
    if (index < 0 || !skin->section(index).bordersMask)
        return {};
    return skin->section(index).bordersMask->stateSize();
}

void SkinnedWidget::paintEvent(QPaintEvent *event)
{
    if (!isSkinned()) {
        // Without a skin the style draws the control on every paint, as Qt's own widgets are
        // drawn, over whatever its parent painted (lookChanged() made the parent paint it).
        m_cache = {};
        // Marked dirty so the first paint after a skin becomes active renders a fresh picture.
        m_dirty = true;
        QPainter painter(this);
        painter.setFont(font());
        paintStyled(painter, m_state);
        paintContent(painter, m_state);
        return;
    }
    const bool clear = isClear();
    const auto [background, offset] = backgroundOf(this);
    // The picture is drawn over what lies behind the control, so it covers the control whole:
    // Qt then leaves the ancestors' pixels under it unpainted, and a plain copy replaces a blend.
    const bool opaque = !clear || background;
    // Dropping opacity makes the parent repaint the area, which Qt had skipped while this control
    // was opaque.
    if (opaque != testAttribute(Qt::WA_OpaquePaintEvent)) {
        setAttribute(Qt::WA_OpaquePaintEvent, opaque);
        if (!opaque && parentWidget())
            parentWidget()->update(geometry());
    }
    QPainter painter(this);
    // Source mode copies pixels together with their alpha instead of blending them over what is
    // there.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    if (clear) {
        m_cache = {};
        m_dirty = true;
        // Clear: the matching part of the background is copied, the paint rectangle moved by the
        // offset into the background's coordinates.
        if (background)
            painter.drawImage(
                event->rect().topLeft(), *background, event->rect().translated(offset));
        return;
    }
    painter.drawImage(event->rect().topLeft(), cachePicture(), event->rect());
}

void SkinnedWidget::resizeEvent(QResizeEvent *event)
{
    // A new size needs a new picture here and for skinned descendants, whose backgrounds come from
    // it.
    invalidateSkin();
    QWidget::resizeEvent(event);
}

void SkinnedWidget::changeEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::EnabledChange:
    case QEvent::FontChange:
    case QEvent::PaletteChange:
        invalidateSkin();
        break;
    case QEvent::ParentChange:
        // A new parent may lead to another manager, so the manager is looked up again before
        // redrawing.
        attachManager();
        invalidateSkin();
        break;
    default:
        break;
    }
    QWidget::changeEvent(event);
}

QImage SkinnedWidget::renderState(Skin::State state) const
{
    QImage picture(size(), QImage::Format_ARGB32_Premultiplied);
    // A zero-sized control gives a null image, which is returned with nothing drawn.
    if (picture.isNull())
        return picture;
    const auto [background, offset] = backgroundOf(this);
    Skin::SectionPainter *painter = manager() ? m_manager->painter() : nullptr;
    const int index = sectionIndex();
    if (painter) {
        auto behind = Skin::ParentBackground::at(background, offset.x(), offset.y());
        // A window with nothing behind it (a pop-up) shows its section's own colour where the
        // section leaves it open, never the painter's marker colour.
        if (!background)
            behind.fillColor = index >= 0 ? m_manager->skin()->section(index).look(int(state)).color
                                          : palette().window().color().rgb();
        const QRect area = sectionRect();
        // When the section covers less than the whole control, the picture is first painted with
        // no section (index -1) from the background, and the background offset moves so the
        // section's area lines up with the same pixels.
        if (area != picture.rect()) {
            painter->paint(-1, 0, picture, picture.rect(), behind);
            behind.offset += area.topLeft();
        }
        painter->paint(index, int(state), picture, area, behind);
        if (index >= 0 && !painter->failure().isEmpty())
            m_manager->reportPaintFailure(m_section, painter->failure());
    } else {
        // Unskinned: the window colour, then what lies behind, then the style's drawing.
        picture.fill(palette().window().color());
        QPainter p(&picture);
        if (background)
            p.drawImage(QPoint(), *background, QRect(offset, size()));
        p.setFont(font());
        paintStyled(p, state);
    }
    // Content goes last, over either the skinned or the styled picture.
    QPainter p(&picture);
    p.setFont(font());
    paintContent(p, state);
    return picture;
}

void SkinnedWidget::attachManager()
{
    // invalidateSkin() is handed over as the call to make, so the picture is redone from the
    // manager being followed.
    Style::followDefaultManager(m_manager, this, &SkinnedWidget::invalidateSkin);
}

} // namespace Controls
