#pragma once

#include "scrollbarlayout.h"
#include "skinnedwidget.h"

#include <QStyleOptionSlider>

namespace Controls {

class ScrollButton;

/// A skinned scroll bar: arrows from the skin's scroll button sections at both ends, the track
/// from SCROLLBAR1 (before the slider) and SCROLLBAR2 (after it) and the slider from
/// SCROLLSLIDER, each hot under the pointer and active while pressed. The arrows step by a line,
/// a press on the track by a page, the wheel by three lines; the slider is dragged, and with
/// tracking on the value follows it while dragged, else when it is let go.
class ScrollBar : public SkinnedWidget
{
    Q_OBJECT
    Q_PROPERTY(int value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(bool tracking READ hasTracking WRITE setTracking)

public:
    explicit ScrollBar(Qt::Orientation orientation, QWidget *parent = nullptr);
    ~ScrollBar() override;
    Q_DISABLE_COPY(ScrollBar)

    Qt::Orientation orientation() const { return m_orientation; }
    int value() const { return m_value; }
    int minimum() const { return m_minimum; }
    int maximum() const { return m_maximum; }
    /// Sets the values the bar spans; the value is brought inside them.
    void setRange(int minimum, int maximum);
    int pageStep() const { return m_pageStep; }
    void setPageStep(int step);
    int singleStep() const { return m_singleStep; }
    void setSingleStep(int step);
    bool hasTracking() const { return m_tracking; }
    void setTracking(bool on) { m_tracking = on; }
    /// True while the slider is held.
    bool isSliderDown() const { return m_dragging; }
    /// Where the parts lie now.
    ScrollBarLayout partLayout() const;
    /// The bar's thickness: the skin's scroll button width.
    int thickness() const;
    QSize sizeHint() const override;

public Q_SLOTS:
    /// Sets the value, brought inside the range.
    void setValue(int value);

Q_SIGNALS:
    void valueChanged(int value);

protected:
    bool hasContent() const override { return true; }
    void paintContent(QPainter &painter, Skin::State state) const override;
    void paintStyled(QPainter &painter, Skin::State state) const override;
    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QStyleOptionSlider styleOption() const;
    Skin::State partState(ScrollBarLayout::Part part) const;
    void setHoveredPart(ScrollBarLayout::Part part);
    int along(const QPoint &pos) const;

    Qt::Orientation m_orientation;
    ScrollButton *m_decrease;
    ScrollButton *m_increase;
    int m_minimum = 0;
    int m_maximum = 0;
    int m_pageStep = 10;
    int m_singleStep = 1;
    int m_value = 0;
    bool m_tracking = false;
    bool m_dragging = false;
    int m_dragValue = 0;
    int m_grabOffset = 0;
    int m_wheelRest = 0;
    ScrollBarLayout::Part m_hovered = ScrollBarLayout::NoPart;
    ScrollBarLayout::Part m_pressed = ScrollBarLayout::NoPart;
};

} // namespace Controls
