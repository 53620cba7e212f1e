/*
 * Draws a month grid and moves its selected date in answer to clicks and keys. Every change of
 * date goes through setDate, whether from a click, an arrow, Page, Home or End key, or
 * changeMonth; it repaints, emits dateChanged and tells an active screen reader. No grid is
 * stored: gridLayout rebuilds a MonthCalendarLayout from the current size, insets, title and date
 * on each call, so painting, hit testing and announcements agree.
 */
#include "monthcalendar.h"

#include "accessibility.h"
#include "layoutsettings.h"
#include "monthstep.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QStyleOptionViewItem>

#include <algorithm>

namespace Controls {

namespace {

// Painter opacity for days of the neighbouring months, and the alpha of the rule under the weekday
// heads.
constexpr qreal dimmedOpacity = 0.45;
constexpr qreal ruleOpacity = 0.35;
// Marks stand in from the cell's sides so neighbouring marks never touch.
constexpr QMargins markInset(2, 0, 2, 0);
// Pixels added under the font's height to make the title row, e.g. 16 + 6 = 22.
constexpr int titleSpacing = 6;

} // namespace

MonthCalendar::MonthCalendar(QWidget *parent)
    : QWidget(parent)
    , m_date(QDate::currentDate())
    , m_firstDayOfWeek(QLocale().firstDayOfWeek())
{
    installAccessibility();
    // Strong focus takes the keyboard by Tab and by click, so the arrow and Page keys reach
    // keyPressEvent.
    setFocusPolicy(Qt::StrongFocus);
}

MonthCalendar::~MonthCalendar() = default;

void MonthCalendar::setSkinSection(const QString &section)
{
    changeSkinSection(this, m_section, section);
}

void MonthCalendar::setDate(QDate date)
{
    // An unchanged date returns before any repaint, signal or announcement, and an invalid one is
    // dropped.
    if (!date.isValid() || date == m_date)
        return;
    // Both fields are compared: 15 Jan 2024 to 15 Jan 2025 has the same month number but needs a
    // new grid.
    const bool monthChanged = date.month() != m_date.month() || date.year() != m_date.year();
    m_date = date;
    update();
    Q_EMIT dateChanged(date);
    announceDate(monthChanged);
}

// A screen reader hears the new day as the table's selected (and focused) cell and the value,
// and a new month as the table's description and days.
void MonthCalendar::announceDate(bool monthChanged)
{
    if (!QAccessible::isActive())
        return;
    if (monthChanged) {
        QAccessibleTableModelChangeEvent reset(this, QAccessibleTableModelChangeEvent::ModelReset);
        QAccessible::updateAccessibility(&reset);
        QAccessibleEvent description(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&description);
    }
    // The child index counts days from the grid's first cell, e.g. first cell 26 Feb 2024 and date
    // 3 Mar give 6.
    const int day = int(gridLayout().dateAt(0, 0).daysTo(m_date));
    QAccessibleEvent selection(this, QAccessible::Selection);
    selection.setChild(day);
    QAccessible::updateAccessibility(&selection);
    if (hasFocus()) {
        QAccessibleEvent focus(this, QAccessible::Focus);
        focus.setChild(day);
        QAccessible::updateAccessibility(&focus);
    }
    QAccessibleValueChangeEvent value(this, locale().toString(m_date, QLocale::LongFormat));
    QAccessible::updateAccessibility(&value);
}

void MonthCalendar::changeMonth(int direction)
{
    // stepMonth clamps the day, e.g. 31 Mar 2024 back one month gives 29 Feb 2024.
    setDate(stepMonth(m_date, direction));
}

void MonthCalendar::setShowTitle(bool on)
{
    if (on == m_showTitle)
        return;
    m_showTitle = on;
    update();
}

void MonthCalendar::setBevelWidth(int px)
{
    if (px == m_bevelWidth)
        return;
    m_bevelWidth = px;
    update();
}

void MonthCalendar::setBorderWidth(int px)
{
    if (px == m_borderWidth)
        return;
    m_borderWidth = px;
    update();
}

void MonthCalendar::setFirstDayOfWeek(Qt::DayOfWeek day)
{
    if (day == m_firstDayOfWeek)
        return;
    m_firstDayOfWeek = day;
    update();
}

MonthCalendarLayout MonthCalendar::gridLayout() const
{
    // Negative widths count as zero; the default bevel 1 and border 0 leave a 1-pixel margin on
    // each side.
    const int inset = std::max(m_bevelWidth, 0) + std::max(m_borderWidth, 0);
    const int title = m_showTitle ? fontMetrics().height() + titleSpacing : 0;
    return MonthCalendarLayout(rect().marginsRemoved(QMargins(inset, inset, inset, inset)), m_date,
        m_firstDayOfWeek, title);
}

// The section behind is the style's (a styled background); the grid is drawn here in the
// palette's colours, which the style takes from the skin.
void MonthCalendar::paintEvent(QPaintEvent *)
{
    const MonthCalendarLayout grid = gridLayout();
    const QColor text = palette().color(QPalette::Active, QPalette::WindowText);
    QPainter painter(this);
    // Title and heads are bold; the widget's own font is put back before the days are drawn.
    QFont heads = font();
    heads.setBold(true);
    painter.setFont(heads);
    painter.setPen(text);
    // Text goes through the style, which may keep what it draws; in the painter's colours.
    const QStyle *look = style();
    // The title rect is empty when showTitle is off or the area had no height to give it.
    if (!grid.titleRect().isEmpty()) {
        look->drawItemText(&painter, grid.titleRect(), Qt::AlignCenter, palette(), true,
            locale().toString(m_date, u"MMMM yyyy"));
    }
    for (int column = 0; column < MonthCalendarLayout::columns; ++column) {
        look->drawItemText(&painter, grid.headRect(column), Qt::AlignCenter, palette(), true,
            locale().dayName(grid.dayOfWeek(column), QLocale::ShortFormat));
    }
    // The rule is one pixel high on the heads' bottom row, from the first head to the last,
    // trimmed 2 pixels at each end.
    const QRect headRow = grid.headRect(0).united(grid.headRect(MonthCalendarLayout::columns - 1));
    QColor rule = text;
    rule.setAlphaF(ruleOpacity);
    painter.fillRect(
        QRect(headRow.left(), headRow.bottom(), headRow.width(), 1).marginsRemoved(markInset),
        rule);
    painter.setFont(font());
    // Asked once: the clock reads the time zone's file each time.
    const QDate today = QDate::currentDate();
    for (int week = 0; week < MonthCalendarLayout::weeks; ++week) {
        for (int column = 0; column < MonthCalendarLayout::columns; ++column)
            paintDay(painter, grid, grid.dateAt(week, column), today, grid.cellRect(week, column));
    }
}

void MonthCalendar::paintDay(QPainter &painter, const MonthCalendarLayout &grid, QDate day,
    QDate today, const QRect &cell) const
{
    const QRect mark = cell.marginsRemoved(markInset);
    const bool selected = day == m_date;
    const QColor selectedText = palette().color(QPalette::Active, QPalette::HighlightedText);
    painter.save();
    if (selected) {
        QStyleOptionViewItem item;
        item.initFrom(this);
        item.rect = mark;
        item.state |= QStyle::State_Selected;
        style()->drawPrimitive(QStyle::PE_PanelItemViewItem, &item, &painter, this);
    }
    // The selection marks today by itself; a frame over its rounded face would square it.
    if (day == today && !selected) {
        painter.setPen(palette().color(QPalette::Active, QPalette::Highlight));
        // The rectangle shrinks by one pixel because a one-pixel pen outline covers width + 1
        // pixels.
        painter.drawRect(mark.adjusted(0, 0, -1, -1));
    }
    if (selected && hasFocus() && m_showFocus) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        // The focus frame sits 2 pixels inside the selection and takes the selected text colour so
        // it shows on it.
        focus.rect = mark.adjusted(2, 2, -2, -2);
        focus.state |= QStyle::State_KeyboardFocusChange;
        focus.palette.setColor(QPalette::WindowText, selectedText);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
    // Set after the backgrounds, so only the day number is dimmed.
    if (!grid.isInMonth(day))
        painter.setOpacity(dimmedOpacity);
    painter.setPen(
        selected ? selectedText : palette().color(QPalette::Active, QPalette::WindowText));
    style()->drawItemText(
        &painter, cell, Qt::AlignCenter, palette(), true, QString::number(day.day()));
    painter.restore();
}

void MonthCalendar::mousePressEvent(QMouseEvent *event)
{
    // Other buttons and points off the day cells give an invalid date; ignoring lets the parent
    // have the event.
    const QDate day = event->button() == Qt::LeftButton
        ? gridLayout().dateAt(event->position().toPoint())
        : QDate();
    if (!day.isValid()) {
        event->ignore();
        return;
    }
    setDate(day);
}

void MonthCalendar::keyPressEvent(QKeyEvent *event)
{
    // Up and Down move by a week; leaving the month makes the next gridLayout show the new one.
    switch (event->key()) {
    case Qt::Key_Left:
        setDate(m_date.addDays(-1));
        break;
    case Qt::Key_Right:
        setDate(m_date.addDays(1));
        break;
    case Qt::Key_Up:
        setDate(m_date.addDays(-MonthCalendarLayout::columns));
        break;
    case Qt::Key_Down:
        setDate(m_date.addDays(MonthCalendarLayout::columns));
        break;
    case Qt::Key_PageUp:
        changeMonth(-1);
        break;
    case Qt::Key_PageDown:
        changeMonth(1);
        break;
    case Qt::Key_Home:
        setDate(QDate(m_date.year(), m_date.month(), 1));
        break;
    case Qt::Key_End:
        setDate(QDate(m_date.year(), m_date.month(), m_date.daysInMonth()));
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}

// The focus frame on the selected day shows a keyboard user where the keys act; a click needs
// no marker.
void MonthCalendar::focusInEvent(QFocusEvent *event)
{
    // Only Tab and Backtab switch the focus frame on; a click or a programmatic focus leaves it
    // off.
    m_showFocus
        = event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
    update();
    QWidget::focusInEvent(event);
}

void MonthCalendar::focusOutEvent(QFocusEvent *event)
{
    m_showFocus = false;
    update();
    QWidget::focusOutEvent(event);
}

} // namespace Controls
