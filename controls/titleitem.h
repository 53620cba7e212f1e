#pragma once

#include "skinnedbutton.h"

namespace Controls {

class FrameBar;

/// A title bar of an accordion (FrameBar): its section in the normal and hot states with the
/// section's fade, and its caption. Clicked, it asks its bar to open it. When it opens, the bar
/// raises createFrame() for the frame to show under it.
class TitleItem : public SkinnedButton
{
    Q_OBJECT
    Q_PROPERTY(QString caption READ caption WRITE setCaption)
    Q_PROPERTY(Qt::Alignment alignment READ alignment WRITE setAlignment)
    Q_PROPERTY(bool open READ isOpen)

public:
    explicit TitleItem(QWidget *parent = nullptr);
    ~TitleItem() override;
    Q_DISABLE_COPY(TitleItem)

    QString caption() const { return m_caption; }
    void setCaption(const QString &caption);
    /// Where the caption sits across the bar; left-justified by default.
    Qt::Alignment alignment() const { return m_alignment; }
    void setAlignment(Qt::Alignment alignment);
    /// True while the item is open.
    bool isOpen() const { return m_open; }
    /// The frame shown under the item while it is open; nullptr when none.
    QWidget *frame() const { return m_frame; }
    /// The accordion the item belongs to; nullptr outside one.
    FrameBar *frameBar() const;
    /// The item's place in its accordion; -1 outside one.
    int index() const;
    /// Where the caption is drawn.
    QRect captionRect() const;

Q_SIGNALS:
    /// The item is opening: a handler sets `*frame` to a new frame to show under it, or leaves
    /// it null for none. The accordion takes the frame and frees it when the item closes.
    void createFrame(QWidget **frame);

protected:
    bool hasContent() const override { return true; }
    void paintContent(QPainter &painter, Skin::State state) const override;
    void paintStyled(QPainter &painter, Skin::State state) const override;

private:
    friend class FrameBar;

    QString m_caption;
    Qt::Alignment m_alignment = Qt::AlignLeft;
    bool m_open = false;
    QPointer<QWidget> m_frame;
    int m_frameHeight = -1;
};

} // namespace Controls
