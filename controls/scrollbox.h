#pragma once

#include "skinnedwidget.h"

namespace Controls {

class ScrollBar;
class ScrollCorner;

/// A skinned box that scrolls what it holds: skinned scroll bars appear at the right and bottom
/// when the contents do not fit, and the contents move under them. It scrolls by the bars, the
/// wheel (Shift or a sideways wheel: across) and, on a touch screen, by dragging the contents
/// with a finger, kinetically.
class ScrollBox : public SkinnedWidget
{
    Q_OBJECT
    Q_PROPERTY(bool horizontalTracking READ horizontalTracking WRITE setHorizontalTracking)
    Q_PROPERTY(bool verticalTracking READ verticalTracking WRITE setVerticalTracking)
    Q_PROPERTY(bool horizontalScrollBarEnabled READ horizontalScrollBarEnabled WRITE
            setHorizontalScrollBarEnabled)
    Q_PROPERTY(int borderWidth READ borderWidth WRITE setBorderWidth)

public:
    explicit ScrollBox(QWidget *parent = nullptr);
    ~ScrollBox() override;
    Q_DISABLE_COPY(ScrollBox)

    ScrollBar *horizontalScrollBar() const { return m_horizontal; }
    ScrollBar *verticalScrollBar() const { return m_vertical; }
    bool horizontalTracking() const;
    void setHorizontalTracking(bool on);
    bool verticalTracking() const;
    void setVerticalTracking(bool on);
    /// Off: never scrolls across and shows no horizontal bar.
    bool horizontalScrollBarEnabled() const { return m_horizontalEnabled; }
    void setHorizontalScrollBarEnabled(bool on);
    /// Room kept free inside the box's edges.
    int borderWidth() const { return m_borderWidth; }
    void setBorderWidth(int px);

    /// How far the contents are scrolled.
    QPoint scrollPosition() const { return m_scroll; }
    /// The farthest they can be scrolled.
    QPoint maximumScroll() const;
    /// Where the contents are seen: inside the border, less the bars shown.
    QRect viewportRect() const { return m_viewport; }

public Q_SLOTS:
    /// Scrolls to `pos`, brought inside the range.
    void scrollTo(const QPoint &pos);

protected:
    /// Size of the contents, laid out in a view of `view`; by default the box's own children,
    /// from the view's top-left corner to their farthest edge.
    virtual QSize contentSize(const QSize &view) const;
    /// Puts the contents where the scroll position says; by default moves the children by the
    /// scroll since the last call.
    virtual void placeContent();
    /// Works out again whether the bars are needed, their ranges, and places the contents.
    void updateScrollBars();
    /// True for a child the box scrolls (not its bars).
    bool isContent(const QObject *child) const;

    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void childEvent(QChildEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    void place();

    // Set before the bars are made: making them already sends them events.
    bool m_horizontalEnabled = true;
    bool m_watchingChildren = false;
    bool m_updating = false;
    int m_borderWidth = 0;
    QPoint m_scroll;
    QPoint m_placed;
    QRect m_viewport;
    ScrollBar *m_horizontal = nullptr;
    ScrollBar *m_vertical = nullptr;
    ScrollCorner *m_corner = nullptr;
};

} // namespace Controls
