/*
 * Implements a tool button whose picture comes from the first source that yields one: the named
 * image list's cell, then the glyph file, then the glyph pixmap. The picture is resolved lazily in
 * initStyleOption and cached together with the device pixel ratio it was made for. Setters that
 * change a picture source call pictureChanged, which drops that cache and asks for new geometry
 * and a repaint. Setters for alignment, margin, spacing, disabled kinds and check display only
 * repaint. Skin section and font size are handed to the free functions changeSkinSection and
 * Controls::fontPixelSize.
 */
#include "speedbutton.h"

#include "accessibility.h"
#include "imagelist.h"
#include "layoutsettings.h"
#include "picturefile.h"

#include <QStyleOptionToolButton>

namespace Controls {

SpeedButton::SpeedButton(QWidget *parent)
    : QToolButton(parent)
{
    installAccessibility();
    // The button never takes keyboard focus, whether by click or by tabbing.
    setFocusPolicy(Qt::NoFocus);
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
}

SpeedButton::~SpeedButton() = default;

void SpeedButton::setSkinSection(const QString &section)
{
    changeSkinSection(this, m_section, section);
}

int SpeedButton::fontPixelSize() const
{
    return Controls::fontPixelSize(this);
}

void SpeedButton::setFontPixelSize(int px)
{
    Controls::setFontPixelSize(this, px);
}

void SpeedButton::setImages(const QString &name)
{
    // An unchanged name keeps the cached picture instead of rebuilding it on the next paint.
    if (name == m_images)
        return;
    m_images = name;
    pictureChanged();
}

void SpeedButton::setImageIndex(int index)
{
    if (index == m_imageIndex)
        return;
    m_imageIndex = index;
    pictureChanged();
}

void SpeedButton::setGlyph(const QPixmap &glyph)
{
    m_glyph = glyph;
    // The file is checked before the glyph in initStyleOption, so it must be cleared or the new
    // pixmap would never show.
    m_glyphFile.clear();
    pictureChanged();
}

void SpeedButton::setGlyphFile(const QString &file)
{
    if (file == m_glyphFile)
        return;
    m_glyphFile = file;
    // The file already wins over the glyph; clearing it keeps glyph() from reporting a pixmap that
    // is no longer drawn.
    m_glyph = {};
    pictureChanged();
}

void SpeedButton::setAlignment(Qt::Alignment alignment)
{
    if (alignment == m_alignment)
        return;
    m_alignment = alignment;
    update();
}

void SpeedButton::setMargin(int px)
{
    if (px == m_margin)
        return;
    m_margin = px;
    update();
}

void SpeedButton::setSpacing(int px)
{
    if (px == m_spacing)
        return;
    m_spacing = px;
    update();
}

void SpeedButton::setDisabledKind(DisabledKinds kind)
{
    if (kind == m_disabledKind)
        return;
    m_disabledKind = kind;
    update();
}

void SpeedButton::setDisabledGlyphKind(DisabledKinds kind)
{
    if (kind == m_disabledGlyphKind)
        return;
    m_disabledGlyphKind = kind;
    update();
}

void SpeedButton::setCheckShown(bool on)
{
    if (on == m_checkShown)
        return;
    m_checkShown = on;
    update();
}

ImageList *SpeedButton::imageList() const
{
    if (m_images.isEmpty())
        return nullptr;
    // Searches the window's descendants by object name; nullptr when none matches.
    return window()->findChild<ImageList *>(m_images);
}

void SpeedButton::pictureChanged()
{
    m_pictureKnown = false;
    // The icon size feeds QToolButton's size hint, so a new picture can change the button's size.
    updateGeometry();
    update();
}

void SpeedButton::initStyleOption(QStyleOptionToolButton *option) const
{
    QToolButton::initStyleOption(option);
    // The image list decodes on a worker thread; its cell is taken when first drawn, and again
    // on a screen of another density.
    const qreal ratio = devicePixelRatio();
    // Example: a picture built at ratio 1 is built again when the window moves to a screen of
    // ratio 2.
    if (!m_pictureKnown || m_pictureRatio != ratio) {
        QImage picture;
        // An index of -1 skips the list, and a null cell falls through to the file and the glyph.
        if (const ImageList *list = imageList(); list && m_imageIndex >= 0)
            picture = list->cell(m_imageIndex, ratio);
        if (picture.isNull() && !m_glyphFile.isEmpty())
            picture = readPictureFile(m_glyphFile, ratio);
        if (picture.isNull() && !m_glyph.isNull())
            picture = m_glyph.toImage();
        m_picture = picture.isNull() ? QIcon() : QIcon(QPixmap::fromImage(picture));
        // Divides the pixel size by the image's own ratio, so a 32×32 cell tagged with ratio 2
        // gives an icon size of 16×16.
        m_pictureSize = picture.deviceIndependentSize().toSize();
        m_pictureKnown = true;
        m_pictureRatio = ratio;
    }
    option->icon = m_picture;
    option->iconSize = m_pictureSize;
    // Clearing State_On draws a checked button as an unchecked one.
    if (!m_checkShown)
        option->state &= ~QStyle::State_On;
    // Qt shows text alone on a button without an icon of its own; this one has its picture.
    if (!m_picture.isNull())
        option->toolButtonStyle = toolButtonStyle();
}

} // namespace Controls
