/*
 * Keeps a scroll bar's range, value and steps, turns presses, drags and wheel turns into
 * setValue() calls, and paints the track and slider either from skin sections or with the platform
 * style. partLayout() builds a fresh ScrollBarLayout from the current state on each use, so
 * painting, hit testing and arrow placement all read the same rectangles. The two ScrollButton
 * children feed their repeat() into single steps. A drag keeps its own value, m_dragValue, which
 * is painted in place of m_value. It is passed to setValue() while dragging only when tracking is
 * on, and otherwise on release.
 */
#include "scrollbar.h"

#include "scrollbutton.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QWheelEvent>

namespace Controls {

namespace {

// One wheel notch in angleDelta() units.
constexpr int wheelNotch = 120;
constexpr int linesPerNotch = 3;
// Used when the skin has no scroll button picture.
constexpr int fallbackThickness = 16;

} // namespace

ScrollBar::ScrollBar(Qt::Orientation orientation, QWidget *parent)
    : SkinnedWidget(parent)
    , m_orientation(orientation)
    , m_decrease(new ScrollButton(
          orientation == Qt::Vertical ? ScrollButton::Up : ScrollButton::Left, this))
    , m_increase(new ScrollButton(
          orientation == Qt::Vertical ? ScrollButton::Down : ScrollButton::Right, this))
{
    setAttribute(Qt::WA_Hover);
    setMouseTracking(true);
    // Each arrow repeat steps one line. Because setValue clamps, holding an arrow at an end emits
    // nothing more.
    connect(m_decrease, &RepeatButton::repeat, this, [this] { setValue(m_value - m_singleStep); });
    connect(m_increase, &RepeatButton::repeat, this, [this] { setValue(m_value + m_singleStep); });
}

ScrollBar::~ScrollBar() = default;

void ScrollBar::setRange(int minimum, int maximum)
{
    // An inverted range collapses to its minimum: setRange(10, 5) spans 10–10.
    maximum = std::max(minimum, maximum);
    if (minimum == m_minimum && maximum == m_maximum)
        return;
    m_minimum = minimum;
    m_maximum = maximum;
    invalidatePicture();
    // Re-applying the old value clamps it into the new range and emits valueChanged only if it
    // moved.
    setValue(m_value);
}

void ScrollBar::setPageStep(int step)
{
    if (step == m_pageStep)
        return;
    // Steps below one become one, so a page press away from an end always moves the value.
    m_pageStep = std::max(1, step);
    invalidatePicture();
}

void ScrollBar::setSingleStep(int step)
{
    m_singleStep = std::max(1, step);
}

void ScrollBar::setValue(int value)
{
    // Clamping comes before the equality test, so an out-of-range request at an end changes
    // nothing and emits nothing.
    value = std::clamp(value, m_minimum, m_maximum);
    if (value == m_value)
        return;
    m_value = value;
    invalidatePicture();
    Q_EMIT valueChanged(m_value);
}

int ScrollBar::thickness() const
{
    const QSize arrow = sectionPictureSize(QStringLiteral("SCROLLBTNTOP"));
    // The top arrow's picture width sets the thickness in both orientations; when that picture is
    // missing, the thickness is 16.
    return arrow.isEmpty() ? fallbackThickness : arrow.width();
}

QSize ScrollBar::sizeHint() const
{
    const int t = thickness();
    // For example, a thickness of 16 asks for 16×64 when vertical and 64×16 when horizontal.
    return m_orientation == Qt::Vertical ? QSize(t, 4 * t) : QSize(4 * t, t);
}

ScrollBarLayout ScrollBar::partLayout() const
{
    // While the slider is held without tracking, it is drawn where the pointer holds it.
    return ScrollBarLayout(m_orientation, rect(), m_minimum, m_maximum, m_pageStep,
        m_dragging ? m_dragValue : m_value);
}

Skin::State ScrollBar::partState(ScrollBarLayout::Part part) const
{
    // A disabled bar draws every part Normal, whatever the pointer does.
    if (!isEnabled())
        return Skin::State::Normal;
    if (m_pressed == part)
        return Skin::State::Active;
    return m_hovered == part ? Skin::State::Hot : Skin::State::Normal;
}

QStyleOptionSlider ScrollBar::styleOption() const
{
    QStyleOptionSlider option;
    initStyleOption(option);
    option.orientation = m_orientation;
    option.state.setFlag(QStyle::State_Horizontal, m_orientation == Qt::Horizontal);
    option.minimum = m_minimum;
    option.maximum = m_maximum;
    option.pageStep = m_pageStep;
    option.singleStep = m_singleStep;
    // sliderPosition carries the dragged place and sliderValue the committed one.
    option.sliderPosition = m_dragging ? m_dragValue : m_value;
    option.sliderValue = m_value;
    return option;
}

// The groove across the whole bar (the arrows cover its ends).
void ScrollBar::paintStyled(QPainter &painter, Skin::State) const
{
    QStyleOptionSlider option = styleOption();
    option.subControls = QStyle::SC_ScrollBarGroove;
    style()->drawComplexControl(QStyle::CC_ScrollBar, &option, &painter, this);
}

void ScrollBar::paintContent(QPainter &painter, Skin::State) const
{
    const ScrollBarLayout parts = partLayout();
    if (!isSkinned()) {
        // The style lays a slider out by its own measures, from the bar's origin; given a bar
        // with no range, whose slider fills all between the arrows, and arrows that reach just
        // to our slider's ends, it draws its slider where ours lies, so what is drawn is what is
        // hit.
        QStyleOptionSlider option = styleOption();
        // The style's extent serves as the arrow length, so the synthetic bar's arrows sit just
        // outside our slider. A vertical slider 16×40 at (0,30) with an extent of 16 gives a bar
        // 16×72 at (0,14).
        const int arrow = style()->pixelMetric(QStyle::PM_ScrollBarExtent, &option, this);
        const QRect slider = parts.partRect(ScrollBarLayout::Slider);
        const QRect bar = m_orientation == Qt::Vertical ? slider.adjusted(0, -arrow, 0, arrow)
                                                        : slider.adjusted(-arrow, 0, arrow, 0);
        option.rect = QRect(QPoint(), bar.size());
        option.minimum = option.maximum = option.sliderPosition = option.sliderValue = 0;
        option.subControls = QStyle::SC_ScrollBarSlider;
        option.activeSubControls = m_hovered == ScrollBarLayout::Slider || m_dragging
            ? QStyle::SC_ScrollBarSlider
            : QStyle::SC_None;
        option.state.setFlag(QStyle::State_Sunken, m_dragging);
        if (slider.isEmpty())
            return;
        painter.save();
        // The style draws from its own origin, so the painter is moved to the synthetic bar's
        // corner.
        painter.translate(bar.topLeft());
        style()->drawComplexControl(QStyle::CC_ScrollBar, &option, &painter, this);
        painter.restore();
        return;
    }
    const bool vertical = m_orientation == Qt::Vertical;
    const QRect slider = parts.partRect(ScrollBarLayout::Slider);
    const QRect whole = parts.partRect(ScrollBarLayout::Track);
    // The two halves of the track meet under the slider's middle, where no join shows.
    QRect before = whole;
    QRect after = whole;
    // With no slider, the split point lies just past the track's far corner, leaving the after
    // half empty.
    const QPoint middle = slider.isEmpty() ? whole.bottomRight() + QPoint(1, 1) : slider.center();
    if (vertical) {
        // setBottom is inclusive, so with a middle at y 50, before ends on 50 and after starts on
        // 51, with no overlap or gap.
        before.setBottom(middle.y());
        after.setTop(middle.y() + 1);
    } else {
        before.setRight(middle.x());
        after.setLeft(middle.x() + 1);
    }
    paintSection(painter, vertical ? QStringLiteral("SCROLLBAR1V") : QStringLiteral("SCROLLBAR1H"),
        partState(ScrollBarLayout::PageDecrease), before);
    paintSection(painter, vertical ? QStringLiteral("SCROLLBAR2V") : QStringLiteral("SCROLLBAR2H"),
        partState(ScrollBarLayout::PageIncrease), after);
    paintSection(painter,
        vertical ? QStringLiteral("SCROLLSLIDERV") : QStringLiteral("SCROLLSLIDERH"),
        m_dragging ? Skin::State::Active : partState(ScrollBarLayout::Slider), slider);
}

int ScrollBar::along(const QPoint &pos) const
{
    return m_orientation == Qt::Vertical ? pos.y() : pos.x();
}

void ScrollBar::setHoveredPart(ScrollBarLayout::Part part)
{
    if (part == m_hovered)
        return;
    m_hovered = part;
    invalidatePicture();
}

bool ScrollBar::event(QEvent *event)
{
    // The pointer leaving the widget sends no move event, so the hover is cleared here.
    if (event->type() == QEvent::HoverLeave)
        setHoveredPart(ScrollBarLayout::NoPart);
    return SkinnedWidget::event(event);
}

void ScrollBar::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return SkinnedWidget::mousePressEvent(event);
    const ScrollBarLayout parts = partLayout();
    const QPoint pos = event->position().toPoint();
    // The pressed part stays recorded until release, so it draws Active even if the pointer moves
    // off it.
    m_pressed = parts.partAt(pos);
    switch (m_pressed) {
    case ScrollBarLayout::Slider:
        m_dragging = true;
        m_dragValue = m_value;
        // The grab offset keeps the grabbed point of the slider under the pointer; pressing 5 px
        // into the slider gives 5.
        m_grabOffset = along(pos) - along(parts.partRect(ScrollBarLayout::Slider).topLeft());
        break;
    case ScrollBarLayout::PageDecrease:
        // A page press steps once; nothing here repeats it while the button is held.
        setValue(m_value - m_pageStep);
        break;
    case ScrollBarLayout::PageIncrease:
        setValue(m_value + m_pageStep);
        break;
    default:
        break;
    }
    invalidatePicture();
}

void ScrollBar::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    // Without a drag, moves only update the hover. The mouse tracking switched on in the
    // constructor delivers these moves with no button down.
    if (!m_dragging) {
        setHoveredPart(partLayout().partAt(pos));
        return;
    }
    const ScrollBarLayout parts = partLayout();
    // trackStart is where the slider's leading edge would sit at offset zero. A slider at 60 with
    // a sliderOffset of 40 gives 20.
    const int trackStart
        = along(parts.partRect(ScrollBarLayout::Slider).topLeft()) - parts.sliderOffset();
    // For example, a pointer at 75 with a grab offset of 5 and a trackStart of 20 asks for offset
    // 50, which the layout maps to a value.
    const int value = parts.valueAtSliderOffset(along(pos) - m_grabOffset - trackStart);
    if (value == m_dragValue)
        return;
    m_dragValue = value;
    invalidatePicture();
    // Without tracking, only m_dragValue moves, and the committed value waits for release.
    if (m_tracking)
        setValue(value);
}

void ScrollBar::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return SkinnedWidget::mouseReleaseEvent(event);
    // The flag is cleared before the hover is recomputed, so partLayout() places the slider by the
    // committed value.
    const bool dragged = m_dragging;
    m_dragging = false;
    m_pressed = ScrollBarLayout::NoPart;
    if (dragged)
        setValue(m_dragValue);
    setHoveredPart(partLayout().partAt(event->position().toPoint()));
    invalidatePicture();
}

void ScrollBar::wheelEvent(QWheelEvent *event)
{
    // Fine-grained wheels send parts of a notch; whole notches scroll.
    const QPoint delta = event->angleDelta();
    // A vertical delta takes precedence; a purely horizontal wheel uses x.
    m_wheelRest += delta.y() != 0 ? delta.y() : delta.x();
    // Integer division truncates toward zero, so the rest keeps its sign: 200 gives one notch with
    // 80 left over, and -200 gives minus one with -80 left over.
    const int notches = m_wheelRest / wheelNotch;
    m_wheelRest -= notches * wheelNotch;
    // A positive delta lowers the value; one notch with a single step of 1 moves it by 3.
    setValue(m_value - notches * linesPerNotch * m_singleStep);
    // With no range the event is ignored, so it can reach the parent.
    event->setAccepted(m_minimum != m_maximum);
}

void ScrollBar::resizeEvent(QResizeEvent *event)
{
    SkinnedWidget::resizeEvent(event);
    const ScrollBarLayout parts = partLayout();
    // The arrow buttons are placed only here, from the same layout that paints the track.
    m_decrease->setGeometry(parts.partRect(ScrollBarLayout::DecreaseArrow));
    m_increase->setGeometry(parts.partRect(ScrollBarLayout::IncreaseArrow));
}

} // namespace Controls
