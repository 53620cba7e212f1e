/*
 * Skins a Form's window from the current skin. updateSkin reads frame widths, title height,
 * caption colour, button placement and button pictures into fields, and sets the form's frame
 * margins. renderPicture draws background, title bar and caption into one cached opaque picture;
 * paintForm copies it to the form and then draws the title-bar buttons over it. As the form's
 * event filter, the provider takes its paint and mouse events. A press either works a title-bar
 * button through m_titleButtons or arms a drag that moves the window. changeButtons repaints only
 * the buttons whose state changed.
 */
#include "windowskinprovider.h"

#include "form.h"
#include "plaintitlebutton.h"
#include "screensnap.h"
#include "style/coveredbackgrounds.h"
#include "style/skinmanager.h"

#include "skin/optionvalues.h"
#include "skin/sectionpainter.h"
#include "skin/skindata.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>
#include <QtMath>

namespace Controls {

namespace {

// Rounds up: a 101-pixel-wide window at ratio 1.25 needs 127 device pixels (126.25 ceiled).
// windowPicture compares the cached picture against this same rounding, so the cache stays valid.
QSize devicePixels(QSize size, qreal ratio)
{
    return QSize(qCeil(size.width() * ratio), qCeil(size.height() * ratio));
}

// Title height used when the skin has no title section with a borders mask.
constexpr int fallbackTitleHeight = 24;
// A skin draws the frame; it does not size the window. Frame widths and the title bar's height
// are kept within these, and caption-button pictures larger than these are not the skin's
// buttons but a fault of it: plain buttons are drawn instead.
constexpr int maxBorder = 16;
constexpr int minTitleHeight = 18;
constexpr int maxTitleHeight = 48;
constexpr int maxButtonWidth = 64;
// A glow picture larger than this on either side is dropped in updateSkin.
constexpr int maxGlowSide = 128;

// Clamps each side on its own to 0..maxBorder: borders of (-3, 20, 5, 16) become (0, 16, 5, 16).
QMargins boundedBorders(const QMargins &borders)
{
    const auto bound = [](int width) { return std::clamp(width, 0, maxBorder); };
    return { bound(borders.left()), bound(borders.top()), bound(borders.right()),
        bound(borders.bottom()) };
}

// True only when all three state pictures are present, at most maxButtonWidth wide and no taller
// than the title bar. One missing or oversized state rejects the whole set.
bool fitsTitleBar(const std::array<QImage, 3> &pictures, int titleHeight)
{
    return std::all_of(pictures.cbegin(), pictures.cend(), [titleHeight](const QImage &picture) {
        return !picture.isNull() && picture.width() <= maxButtonWidth
            && picture.height() <= titleHeight;
    });
}

// GLOBALINFO key prefix of each big title-bar button.
QByteArray buttonKey(TitleBarLayout::Button button)
{
    switch (button) {
    case TitleBarLayout::Close:
        return "BICONCLOSE";
    case TitleBarLayout::Maximize:
        return "BICONMAX";
    case TitleBarLayout::Minimize:
        return "BICONMIN";
    // NoButton has no key and yields an empty array.
    case TitleBarLayout::NoButton:
        break;
    }
    return {};
}

// When parseNumber yields no value for the GLOBALINFO entry, `fallback` is returned.
int globalNumber(const Skin::SkinData &skin, QByteArrayView key, int fallback)
{
    const auto value = Skin::parseNumber(skin.globalInfo().value(key));
    return value ? value.value() : fallback;
}

} // namespace

// m_form is null when the parent is not a Form; each method that checks it then does nothing.
WindowSkinProvider::WindowSkinProvider(QObject *parent)
    : QObject(parent)
    , m_form(qobject_cast<Form *>(parent))
{
    if (!m_form)
        return;
    // As the form's event filter, the provider sees its paint and mouse events first. Mouse
    // tracking delivers moves with no button held, so title-bar buttons can show hover.
    m_form->installEventFilter(this);
    m_form->setMouseTracking(true);
    // Text inside the window takes the colour of the window's section unless nearer sections
    // give one, so the style finds the section on the window.
    m_form->setProperty("skinSection", m_section);
    attachManager();
}

WindowSkinProvider::~WindowSkinProvider() = default;

WindowSkinProvider *WindowSkinProvider::of(const QWidget *window)
{
    // Only a direct child counts, so a provider belonging to a nested form is not returned for its
    // outer window.
    return window ? window->findChild<WindowSkinProvider *>(QString(), Qt::FindDirectChildrenOnly)
                  : nullptr;
}

void WindowSkinProvider::setSkinSection(const QString &section)
{
    // The same section returns early. Otherwise the form's skinSection property follows, so text
    // colours resolve from the new section, and updateSkin re-reads borders and colours.
    if (section == m_section)
        return;
    m_section = section;
    if (m_form)
        m_form->setProperty("skinSection", m_section);
    updateSkin();
}

void WindowSkinProvider::setTitleSkinSection(const QString &section)
{
    if (section == m_titleSection)
        return;
    m_titleSection = section;
    updateSkin();
}

QPoint WindowSkinProvider::clientOffset() const
{
    // updateSkin adds the title height into the top frame margin, so this point lies below the
    // title bar.
    return m_form ? QPoint(m_form->frameMargins().left(), m_form->frameMargins().top()) : QPoint();
}

TitleBarLayout WindowSkinProvider::titleBarLayout() const
{
    // Outside a Form the layout is empty, so there are no buttons and no drag area.
    if (!m_form)
        return TitleBarLayout({}, {}, {});
    const QMargins frame = m_form->frameMargins();
    // The title bar fills the bottom of the top margin: with a top margin of 28 and a title height
    // of 24, it spans y 4 to 27 under a 4-pixel border.
    const int top = frame.top() - m_titleHeight;
    const QRect bar(
        frame.left(), top, m_form->width() - frame.left() - frame.right(), m_titleHeight);
    QList<std::pair<TitleBarLayout::Button, QSize>> buttons;
    // A button whose normal picture is null is left out. Close is always considered; Maximize and
    // Minimize are considered only when the form has that box. They are handed over in that order.
    const auto add = [&](TitleBarLayout::Button button) {
        const QImage &picture = m_buttons[button].pictures[0];
        if (!picture.isNull())
            buttons.append({ button, picture.size() });
    };
    add(TitleBarLayout::Close);
    if (m_form->hasMaximizeBox())
        add(TitleBarLayout::Maximize);
    if (m_form->hasMinimizeBox())
        add(TitleBarLayout::Minimize);
    return TitleBarLayout(bar, buttons, m_placement);
}

Skin::State WindowSkinProvider::buttonState(TitleBarLayout::Button button) const
{
    return m_titleButtons.state(button);
}

void WindowSkinProvider::attachManager()
{
    if (Style::followDefaultManager(m_manager, this, &WindowSkinProvider::updateSkin))
        updateSkin();
}

void WindowSkinProvider::updateSkin()
{
    if (!m_form)
        return;
    // Marks the cached picture stale and drops the old button pictures before anything is re-read.
    // Without a skin, the form gets no frame margins and no title bar.
    m_pictureDirty = true;
    m_buttons = {};
    const Skin::SkinData *skin = m_manager ? m_manager->skin() : nullptr;
    m_form->setSkinnedFrame(skin != nullptr);
    // The skin's picture covers the whole window, so Qt need not fill it with the palette first.
    m_form->setAttribute(Qt::WA_OpaquePaintEvent, skin != nullptr);
    if (!skin) {
        m_titleHeight = 0;
        m_form->setFrameMargins({});
        m_form->update();
        return;
    }
    QMargins borders;
    // The caption colour starts as the palette's text colour. The form section's normal font
    // colour overrides it, and the title section's FONTCOLOR option, when present, overrides that.
    m_captionColor = m_form->palette().windowText().color();
    const int formIndex = skin->indexOf(m_section.toLatin1());
    if (formIndex >= 0) {
        const Skin::SkinSection &form = skin->section(formIndex);
        if (form.bordersMask)
            borders = form.bordersMask->borders;
        m_captionColor = QColor::fromRgb(form.normal.fontColor);
    }
    borders = boundedBorders(borders);
    // The title height comes from the title section's borders-mask state height, clamped to
    // 18..48: a 60-pixel mask gives 48, a 12-pixel one gives 18.
    m_titleHeight = fallbackTitleHeight;
    const int titleIndex = skin->indexOf(m_titleSection.toLatin1());
    if (titleIndex >= 0) {
        const Skin::SkinSection &title = skin->section(titleIndex);
        if (title.bordersMask)
            m_titleHeight = std::clamp(
                title.bordersMask->stateSize().height(), minTitleHeight, maxTitleHeight);
        if (title.options.find("FONTCOLOR"))
            m_captionColor = QColor::fromRgb(title.normal.fontColor);
    }
    // BILEFT defaults to 2 and the other placement values to 0. BIVALIGN is clamped to 0..2, so it
    // always names a VerticalAlign value.
    m_placement.left = globalNumber(*skin, "BILEFT", 2);
    m_placement.right = globalNumber(*skin, "BIRIGHT", 0);
    m_placement.top = globalNumber(*skin, "BITOP", 0);
    m_placement.space = globalNumber(*skin, "BISPACE", 0);
    m_placement.align
        = TitleBarLayout::VerticalAlign(std::clamp(globalNumber(*skin, "BIVALIGN", 0), 0, 2));
    for (const auto button :
        { TitleBarLayout::Close, TitleBarLayout::Maximize, TitleBarLayout::Minimize }) {
        const QByteArray key = buttonKey(button);
        TitleButton &pictures = m_buttons[button];
        // Three pictures per button, states 0 to 2; paintForm picks one by int(Skin::State).
        for (int state = 0; state < 3; ++state)
            pictures.pictures[state] = m_manager->painter()->globalPicture(key, state);
        // Pictures that don't fit the title bar are replaced by plain buttons in the caption
        // colour, and such buttons get no glow.
        if (!fitsTitleBar(pictures.pictures, m_titleHeight)) {
            pictures.pictures = plainTitleButton(button, m_captionColor);
            continue;
        }
        // A glow is read only when <key>GLOW is 1, from the picture named by <key>GLOW0. A glow
        // larger than maxGlowSide on either side is cleared.
        if (globalNumber(*skin, key + "GLOW", 0) == 1) {
            const auto glow = Skin::parseEntryReference(skin->globalInfo().value(key + "GLOW0"));
            if (glow)
                pictures.glow = skin->picture(glow->name);
            if (pictures.glow.width() > maxGlowSide || pictures.glow.height() > maxGlowSide)
                pictures.glow = {};
        }
    }
    // The title bar lies inside the top margin, so the client area begins below both.
    m_form->setFrameMargins(
        QMargins(borders.left(), borders.top() + m_titleHeight, borders.right(), borders.bottom()));
    m_form->update();
}

// Rebuilds lazily: when marked dirty, or when the cached picture's ratio or device-pixel size no
// longer matches the form. m_picture is a mutable cache, so this const getter may re-render.
const QImage &WindowSkinProvider::windowPicture() const
{
    // A move to a screen of another density makes the picture anew, as a resize does.
    if (m_pictureDirty
        || (m_form
            && (m_picture.devicePixelRatio() != m_form->devicePixelRatio()
                || m_picture.size() != devicePixels(m_form->size(), m_form->devicePixelRatio()))))
        renderPicture();
    return m_picture;
}

void WindowSkinProvider::renderPicture() const
{
    m_pictureDirty = false;
    // An empty form yields a null picture; the copies in paintForm intersect with its empty rect
    // and draw nothing.
    if (!m_form || m_form->size().isEmpty()) {
        m_picture = {};
        return;
    }
    const Skin::SkinData *skin = m_manager ? m_manager->skin() : nullptr;
    // The form's own colour fills behind the skin only when a skin is on and the colour is valid.
    // Otherwise the palette's window colour does.
    const QColor color
        = skin && m_form->color().isValid() ? m_form->color() : m_form->palette().window().color();
    Skin::SectionPainter *painter = m_manager ? m_manager->painter() : nullptr;
    const int formIndex = skin ? skin->indexOf(m_section.toLatin1()) : -1;
    // At the screen's density, so the background and the frame are as sharp as the caption; on a
    // screen of fractional ratio the section's layers are made at 1 and drawn smoothly scaled.
    const qreal deviceRatio = m_form->devicePixelRatio();
    const int ratio = Skin::layerRatio(deviceRatio);
    QImage layer
        = formIndex >= 0 ? painter->layer(formIndex, 0, m_form->size(), true, ratio) : QImage();
    if (!layer.isNull() && ratio == deviceRatio) {
        // The section's layer becomes the picture itself: a window-sized layer is not cached by
        // the painter, so no second window-sized copy is made.
        m_picture = std::move(layer);
    } else {
        // Otherwise the layer is scaled from logical size into a transparent picture sized in
        // device pixels: at ratio 1.5, a 200×100 layer fills 300×150.
        m_picture = QImage(
            devicePixels(m_form->size(), deviceRatio), QImage::Format_ARGB32_Premultiplied);
        m_picture.fill(Qt::transparent);
        if (!layer.isNull()) {
            QPainter scaled(&m_picture);
            scaled.setRenderHint(QPainter::SmoothPixmapTransform);
            scaled.scale(deviceRatio, deviceRatio);
            scaled.drawImage(QRectF(QPointF(), QSizeF(m_form->size())), layer);
        }
    }
    m_picture.setDevicePixelRatio(deviceRatio);
    QPainter p(&m_picture);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // DestinationOver paints the colour only beneath what is already there. Transparent parts of
    // the layer show the fill, and opaque parts stay as they are.
    p.setCompositionMode(QPainter::CompositionMode_DestinationOver);
    p.fillRect(m_picture.rect(), color);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    if (!skin || !painter)
        return;
    // The title section is drawn over the bar rect. The caption follows in the form's font made
    // bold, indented 4 pixels from the caption rect's left.
    const TitleBarLayout layout = titleBarLayout();
    const int titleIndex = skin->indexOf(m_titleSection.toLatin1());
    if (titleIndex >= 0) {
        const auto title = painter->coveredLayer(titleIndex, 0, layout.bar().size(), true, ratio);
        Skin::drawLayer(p, layout.bar().topLeft(), title.image, title.cover, title.ratio);
    }
    QFont captionFont = m_form->font();
    captionFont.setBold(true);
    p.setFont(captionFont);
    p.setPen(m_captionColor);
    p.drawText(layout.captionRect().adjusted(4, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
        m_form->windowTitle());
    p.end();
    // Opaque throughout: kept without alpha, it is copied where it is drawn. Over an opaque colour
    // its premultiplied pixels are those of RGB32 already, so no second picture is made.
    if (color.alpha() < 255 || !m_picture.reinterpretAsFormat(QImage::Format_RGB32))
        m_picture.convertTo(QImage::Format_RGB32);
}

bool WindowSkinProvider::eventFilter(QObject *watched, QEvent *event)
{
    // Events of other objects pass through untouched.
    if (watched != m_form)
        return false;
    switch (event->type()) {
    // Paint and mouse events are consumed, so the form's own handlers never see them. The other
    // cases note the event and let it pass on.
    case QEvent::Paint:
        paintForm(static_cast<QPaintEvent *>(event));
        return true;
    case QEvent::MouseButtonPress:
        mousePress(static_cast<QMouseEvent *>(event));
        return true;
    case QEvent::MouseMove:
        mouseMove(static_cast<QMouseEvent *>(event));
        return true;
    case QEvent::MouseButtonRelease:
        mouseRelease(static_cast<QMouseEvent *>(event));
        return true;
    case QEvent::Leave:
        // Leaving clears hover unless a move is under way. A move already reset the buttons, and
        // the pointer may slip outside while dragging.
        if (!m_moving)
            changeButtons([this] { m_titleButtons.pointerAt(TitleBarLayout::NoButton); });
        break;
    case QEvent::WindowTitleChange:
    case QEvent::FontChange:
    // Title, font and size all feed the picture, so each one marks it stale.
    case QEvent::Resize:
        m_pictureDirty = true;
        m_form->update();
        break;
    case QEvent::Polish:
        attachManager();
        break;
    default:
        break;
    }
    return false;
}

void WindowSkinProvider::paintForm(QPaintEvent *event)
{
    QPainter p(m_form);
    // The picture is opaque: a copy, not a blend.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    const QImage &picture = windowPicture();
    // The picture holds the device's pixels one for one; copied in them, nothing is sampled
    // between pixels at a fractional ratio.
    const QTransform device = p.deviceTransform();
    // origin is the device transform's offset rounded to whole pixels; picture pixels are placed
    // by it alone.
    const QPoint origin(qRound(device.dx()), qRound(device.dy()));
    p.save();
    // Undoes the device transform, so the drawImage calls below work directly in device pixels.
    p.setWorldTransform(device.inverted() * p.worldTransform());
    const auto drawPart = [&](const QRect &rect) {
        // Each logical rect maps to the device-pixel rect covering it, clipped to the picture. At
        // ratio 1.5 with no offset, rect (1,1,2,2) spans 1.5 to 4.5, which aligns to (1,1,4,4).
        const QRect source
            = device.mapRect(QRectF(rect)).toAlignedRect().translated(-origin) & picture.rect();
        p.drawImage(QRectF(source.translated(origin)), picture, QRectF(source));
    };
    if (m_manager && m_manager->skin()) {
        // Not where opaque sections of the controls are drawn over it in this same paint; rect
        // by rect, as a region to clip to would keep Qt from copying.
        for (const QRect &rect : event->region() - Style::coveredByBackgrounds(m_form))
            drawPart(rect);
    } else {
        drawPart(event->rect());
    }
    p.restore();
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    const TitleBarLayout layout = titleBarLayout();
    // Leftmost last: neighbours overlap by BISPACE and the hovered one's glow sits on top.
    for (const auto button :
        { TitleBarLayout::Close, TitleBarLayout::Maximize, TitleBarLayout::Minimize }) {
        const QRect rect = layout.buttonRect(button);
        if (rect.isEmpty())
            continue;
        const TitleButton &pictures = m_buttons[button];
        const Skin::State state = buttonState(button);
        // The glow is drawn only under a button that is not Normal, before the button's own
        // picture.
        if (state != Skin::State::Normal && !pictures.glow.isNull())
            p.drawImage(glowRect(button, rect).topLeft(), pictures.glow);
        p.drawImage(rect.topLeft(), pictures.pictures[int(state)]);
    }
}

void WindowSkinProvider::mousePress(QMouseEvent *event)
{
    // Only the left button presses title-bar buttons or arms a drag.
    if (event->button() != Qt::LeftButton)
        return;
    const TitleBarLayout layout = titleBarLayout();
    const QPoint pos = event->position().toPoint();
    // A press on a button only marks it pressed; the click is decided on release.
    if (const auto button = layout.buttonAt(pos); button != TitleBarLayout::NoButton) {
        changeButtons([this, button] { m_titleButtons.press(button); });
        return;
    }
    // A press in the drag area records the pointer and window positions. The window moves only
    // after the pointer passes the drag distance.
    if (layout.isDragArea(pos)) {
        m_dragArmed = true;
        m_pressGlobal = event->globalPosition().toPoint();
        m_pressWindowPos = m_form->pos();
    }
}

void WindowSkinProvider::mouseMove(QMouseEvent *event)
{
    const QPoint global = event->globalPosition().toPoint();
    // A drag starts once the Manhattan distance reaches the start-drag distance: with a distance
    // of 10, a move of (6, 4) starts it and (6, 3) does not.
    if (m_dragArmed && !m_moving
        && (global - m_pressGlobal).manhattanLength() >= QApplication::startDragDistance()) {
        // Wayland forbids placing windows; the compositor moves it without snap or blend.
        if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
            // Disarmed first, so later moves don't try to start the system move again.
            m_dragArmed = false;
            m_form->windowHandle()->startSystemMove();
            return;
        }
        m_moving = true;
        // Buttons are reset so none stays hot or pressed while the window moves. With blending on,
        // the manager's 0..255 value becomes the opacity: 191 gives about 0.75.
        changeButtons([this] { m_titleButtons.reset(); });
        if (m_manager && m_manager->blendOnMoving())
            m_form->setWindowOpacity(m_manager->blendOnMovingValue() / 255.0);
    }
    if (m_moving) {
        // The window keeps its offset from the pointer: the pointer's travel since the press is
        // added to where the window was then.
        moveWindowTo(m_pressWindowPos + (global - m_pressGlobal));
        return;
    }
    const auto under = titleBarLayout().buttonAt(event->position().toPoint());
    changeButtons([this, under] { m_titleButtons.pointerAt(under); });
}

void WindowSkinProvider::mouseRelease(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // A release that ends a move, or a drag-area press that never moved far enough, clears the
    // drag state instead of clicking.
    if (m_moving || m_dragArmed) {
        endMove();
        return;
    }
    const auto under = titleBarLayout().buttonAt(event->position().toPoint());
    TitleBarLayout::Button clicked = TitleBarLayout::NoButton;
    changeButtons([this, under, &clicked] {
        clicked = m_titleButtons.release(under);
        // A minimised or closed window gets no leave event, so its hover goes now.
        if (clicked != TitleBarLayout::NoButton)
            m_titleButtons.reset();
    });
    // The click runs after changeButtons has finished the state change and its repaint.
    clickButton(clicked);
}

void WindowSkinProvider::clickButton(TitleBarLayout::Button button)
{
    // NoButton does nothing; Maximize toggles between maximised and normal.
    if (button == TitleBarLayout::Close)
        m_form->close();
    else if (button == TitleBarLayout::Minimize)
        m_form->showMinimized();
    else if (button == TitleBarLayout::Maximize)
        m_form->isMaximized() ? m_form->showNormal() : m_form->showMaximized();
}

void WindowSkinProvider::endMove()
{
    const bool wasMoving = m_moving;
    m_moving = false;
    m_dragArmed = false;
    // Opacity is restored only when a move had started, since only then was it lowered.
    if (wasMoving && m_manager && m_manager->blendOnMoving())
        m_form->setWindowOpacity(1.0);
    changeButtons([this] { m_titleButtons.reset(); });
}

void WindowSkinProvider::changeButtons(const std::function<void()> &change)
{
    constexpr TitleBarLayout::Button all[]
        = { TitleBarLayout::Close, TitleBarLayout::Maximize, TitleBarLayout::Minimize };
    // Snapshot each button's state, run the change, then repaint each button whose state differs.
    std::array<Skin::State, 3> before {};
    for (const auto button : all)
        before[button] = m_titleButtons.state(button);
    change();
    const TitleBarLayout layout = titleBarLayout();
    for (const auto button : all) {
        if (m_titleButtons.state(button) != before[button]) {
            const QRect rect = layout.buttonRect(button);
            // The glow rect is joined in, so a glow that appears or goes away is redrawn too.
            m_form->update(rect | glowRect(button, rect));
        }
    }
}

QRect WindowSkinProvider::glowRect(TitleBarLayout::Button button, const QRect &buttonRect) const
{
    const QImage &glow = m_buttons[button].glow;
    if (glow.isNull())
        return {};
    QRect rect(QPoint(), glow.size());
    // Centred on the button, so a glow larger than the button spreads evenly around it.
    rect.moveCenter(buttonRect.center());
    return rect;
}

void WindowSkinProvider::moveWindowTo(QPoint topLeft)
{
    // With snapping on, the proposed rect is snapped to the edges of its screen's available area
    // within m_snapBuffer pixels. A form with no screen moves unsnapped.
    if (m_screenSnap) {
        if (const QScreen *screen = m_form->screen())
            topLeft = snapToEdges(
                QRect(topLeft, m_form->size()), screen->availableGeometry(), m_snapBuffer);
    }
    m_form->move(topLeft);
}

} // namespace Controls
