#pragma once

#include <QToolButton>

namespace Controls {

class ImageList;

/// A tool button drawn from its skin section (none unless the layout names one): a picture from
/// an image list or its own glyph, and a caption, placed by alignment, margin and spacing; hot
/// while hovered, active while pressed. A disabled one tones its caption and picture down as
/// disabledKind and disabledGlyphKind say.
class SpeedButton : public QToolButton
{
    Q_OBJECT
    Q_PROPERTY(QString skinSection READ skinSection WRITE setSkinSection)
    Q_PROPERTY(int fontPixelSize READ fontPixelSize WRITE setFontPixelSize)
    Q_PROPERTY(QString images READ images WRITE setImages)
    Q_PROPERTY(int imageIndex READ imageIndex WRITE setImageIndex)
    Q_PROPERTY(QPixmap glyph READ glyph WRITE setGlyph)
    Q_PROPERTY(QString glyphFile READ glyphFile WRITE setGlyphFile)
    Q_PROPERTY(Qt::Alignment alignment READ alignment WRITE setAlignment)
    Q_PROPERTY(int margin READ margin WRITE setMargin)
    Q_PROPERTY(int spacing READ spacing WRITE setSpacing)
    Q_PROPERTY(DisabledKinds disabledKind READ disabledKind WRITE setDisabledKind)
    Q_PROPERTY(DisabledKinds disabledGlyphKind READ disabledGlyphKind WRITE setDisabledGlyphKind)
    Q_PROPERTY(bool checkShown READ isCheckShown WRITE setCheckShown)

public:
    /// How a disabled button's caption or glyph is toned down; none: drawn as when enabled.
    enum DisabledKind { NoEffect = 0x0, Blended = 0x1, Grayed = 0x2 };
    Q_DECLARE_FLAGS(DisabledKinds, DisabledKind)
    Q_FLAG(DisabledKinds)

    explicit SpeedButton(QWidget *parent = nullptr);
    ~SpeedButton() override;
    Q_DISABLE_COPY(SpeedButton)

    QString skinSection() const { return m_section; }
    void setSkinSection(const QString &section);
    int fontPixelSize() const;
    void setFontPixelSize(int px);
    /// Name of the image list (an object of the same window) the picture comes from.
    QString images() const { return m_images; }
    void setImages(const QString &name);
    /// Index in the image list; -1 for none.
    int imageIndex() const { return m_imageIndex; }
    void setImageIndex(int index);
    QPixmap glyph() const { return m_glyph; }
    void setGlyph(const QPixmap &glyph);
    /// The file the glyph is read from when first drawn, for the screen's density (see
    /// readPictureFile()); empty when the glyph was set as a picture.
    QString glyphFile() const { return m_glyphFile; }
    void setGlyphFile(const QString &file);
    /// Where the glyph and caption sit; left-justified puts them at the margin.
    Qt::Alignment alignment() const { return m_alignment; }
    void setAlignment(Qt::Alignment alignment);
    int margin() const { return m_margin; }
    void setMargin(int px);
    int spacing() const { return m_spacing; }
    void setSpacing(int px);
    DisabledKinds disabledKind() const { return m_disabledKind; }
    void setDisabledKind(DisabledKinds kind);
    DisabledKinds disabledGlyphKind() const { return m_disabledGlyphKind; }
    void setDisabledGlyphKind(DisabledKinds kind);
    /// Off: a checked button is drawn as an unchecked one; its check tells the program and
    /// assistive technology which button stands for what is shown, not the eye.
    bool isCheckShown() const { return m_checkShown; }
    void setCheckShown(bool on);

    /// The image list named by `images`, looked up in the button's window.
    ImageList *imageList() const;

protected:
    /// The picture shown is the image list's cell, else the glyph, at its own size.
    void initStyleOption(QStyleOptionToolButton *option) const override;

private:
    void pictureChanged();

    QString m_section;
    QString m_images;
    int m_imageIndex = -1;
    QPixmap m_glyph;
    QString m_glyphFile;
    mutable QIcon m_picture;
    mutable QSize m_pictureSize;
    mutable bool m_pictureKnown = false;
    mutable qreal m_pictureRatio = 1;
    Qt::Alignment m_alignment = Qt::AlignCenter;
    int m_margin = 4;
    int m_spacing = 4;
    DisabledKinds m_disabledKind = Blended;
    DisabledKinds m_disabledGlyphKind = Blended;
    bool m_checkShown = true;
};

} // namespace Controls

Q_DECLARE_OPERATORS_FOR_FLAGS(Controls::SpeedButton::DisabledKinds)
