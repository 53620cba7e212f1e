#pragma once

#include <QAbstractButton>

namespace Controls {

class FrameBar;

/// A title bar of an accordion (FrameBar): its section, hot under the pointer with the section's
/// fade, and its caption. Clicked, it asks its bar to open it. When it opens, the bar raises
/// createFrame() for the frame to show under it. It takes the keyboard by Tab; Space or Enter
/// works it as a click does.
class TitleItem : public QAbstractButton
{
    Q_OBJECT
    Q_PROPERTY(QString skinSection READ skinSection WRITE setSkinSection)
    Q_PROPERTY(Qt::Alignment alignment READ alignment WRITE setAlignment)
    Q_PROPERTY(bool open READ isOpen)

public:
    explicit TitleItem(QWidget *parent = nullptr);
    ~TitleItem() override;
    Q_DISABLE_COPY(TitleItem)

    QString skinSection() const { return m_section; }
    void setSkinSection(const QString &section);
    /// Where the caption sits across the bar; left-justified by default.
    Qt::Alignment alignment() const { return m_alignment; }
    void setAlignment(Qt::Alignment alignment);
    /// True while the item is open.
    bool isOpen() const;
    /// The frame shown under the item while it is open; nullptr when none.
    QWidget *frame() const;
    /// The accordion the item belongs to; nullptr outside one.
    FrameBar *frameBar() const;
    /// The item's place in its accordion; -1 outside one.
    int index() const;

Q_SIGNALS:
    /// The item is opening: a handler sets `*frame` to a new frame to show under it, or leaves
    /// it null for none. The accordion takes the frame and frees it when the item closes.
    void createFrame(QWidget **frame);

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QString m_section;
    Qt::Alignment m_alignment = Qt::AlignLeft;
};

} // namespace Controls
