#include "monthcalendar.h"

#include "monthstep.h"
#include "style/skinmanager.h"

#include "skin/skindata.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>

namespace Controls {

namespace {

constexpr qreal dimmedOpacity = 0.45;
constexpr qreal ruleOpacity = 0.35;
// Marks stand in from the cell's sides so neighbouring marks never touch.
constexpr QMargins markInset(2, 0, 2, 0);
constexpr int titleSpacing = 6;

} // namespace

MonthCalendar::MonthCalendar(QWidget *parent)
    : SkinnedWidget(parent)
    , m_date(QDate::currentDate())
    , m_firstDayOfWeek(QLocale().firstDayOfWeek())
{
    setFocusPolicy(Qt::StrongFocus);
}

MonthCalendar::~MonthCalendar() = default;

void MonthCalendar::setDate(QDate date)
{
    if (!date.isValid() || date == m_date)
        return;
    m_date = date;
    invalidatePicture();
    Q_EMIT dateChanged(date);
    QAccessibleValueChangeEvent event(this, date);
    QAccessible::updateAccessibility(&event);
}

void MonthCalendar::changeMonth(int direction)
{
    setDate(stepMonth(m_date, direction));
}

void MonthCalendar::setShowTitle(bool on)
{
    if (on == m_showTitle)
        return;
    m_showTitle = on;
    invalidatePicture();
}

void MonthCalendar::setBevelWidth(int px)
{
    if (px == m_bevelWidth)
        return;
    m_bevelWidth = px;
    invalidatePicture();
}

void MonthCalendar::setBorderWidth(int px)
{
    if (px == m_borderWidth)
        return;
    m_borderWidth = px;
    invalidatePicture();
}

void MonthCalendar::setFirstDayOfWeek(Qt::DayOfWeek day)
{
    if (day == m_firstDayOfWeek)
        return;
    m_firstDayOfWeek = day;
    invalidatePicture();
}

MonthCalendarOption MonthCalendar::skinOption(Skin::State state) const
{
    MonthCalendarOption option;
    initSkinOption(option, state);
    const int inset = std::max(m_bevelWidth, 0) + std::max(m_borderWidth, 0);
    const int title = m_showTitle ? QFontMetrics(option.font).height() + titleSpacing : 0;
    option.layout
        = MonthCalendarLayout(option.rect.marginsRemoved(QMargins(inset, inset, inset, inset)),
            m_date, m_firstDayOfWeek, title);
    option.date = m_date;
    option.today = QDate::currentDate();
    option.selectedTextColor = option.textColor;
    option.todayColor = option.textColor;
    if (!isSkinned()) {
        option.textColor = palette().color(QPalette::Text);
        option.selectionColor = palette().color(QPalette::Highlight);
        option.selectedTextColor = palette().color(QPalette::HighlightedText);
        option.todayColor = option.selectionColor;
        option.otherMonthColor = palette().color(QPalette::Disabled, QPalette::Text);
        return option;
    }
    const Skin::SkinData *skin = manager() ? manager()->skin() : nullptr;
    if (const int index = skin ? skin->indexOf("SELECTION") : -1; index >= 0) {
        const Skin::SectionLook &look = skin->section(index).look(int(Skin::State::Normal));
        option.selectedTextColor = QColor::fromRgb(look.fontColor);
        option.todayColor = QColor::fromRgb(look.color);
    }
    return option;
}

// A day grid on the field colour, framed as a list is.
void MonthCalendar::paintStyled(QPainter &painter, Skin::State) const
{
    QStyleOptionFrame option;
    initStyleOption(option);
    option.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this);
    option.frameShape = QFrame::StyledPanel;
    option.state |= QStyle::State_Sunken;
    painter.fillRect(rect(), palette().base());
    style()->drawPrimitive(QStyle::PE_Frame, &option, &painter, this);
}

void MonthCalendar::paintContent(QPainter &painter, Skin::State state) const
{
    const MonthCalendarOption option = skinOption(state);
    const MonthCalendarLayout &grid = option.layout;
    QFont heads = option.font;
    heads.setBold(true);
    painter.setFont(heads);
    painter.setPen(option.textColor);
    if (!grid.titleRect().isEmpty())
        painter.drawText(
            grid.titleRect(), Qt::AlignCenter, locale().toString(m_date, u"MMMM yyyy"));
    for (int column = 0; column < MonthCalendarLayout::columns; ++column) {
        painter.drawText(grid.headRect(column), Qt::AlignCenter,
            locale().dayName(grid.dayOfWeek(column), QLocale::ShortFormat));
    }
    const QRect headRow = grid.headRect(0).united(grid.headRect(MonthCalendarLayout::columns - 1));
    QColor rule = option.textColor;
    rule.setAlphaF(ruleOpacity);
    painter.fillRect(
        QRect(headRow.left(), headRow.bottom(), headRow.width(), 1).marginsRemoved(markInset),
        rule);

    painter.setFont(option.font);
    for (int week = 0; week < MonthCalendarLayout::weeks; ++week) {
        for (int column = 0; column < MonthCalendarLayout::columns; ++column)
            paintDay(painter, option, grid.dateAt(week, column), grid.cellRect(week, column));
    }
}

void MonthCalendar::paintDay(
    QPainter &painter, const MonthCalendarOption &option, QDate day, const QRect &cell) const
{
    const QRect mark = cell.marginsRemoved(markInset);
    const bool selected = day == option.date;
    painter.save();
    if (selected && option.selectionColor.isValid())
        painter.fillRect(mark, option.selectionColor);
    else if (selected)
        paintSection(painter, QStringLiteral("SELECTION"), Skin::State::Normal, mark);
    // The selection marks today by itself; a frame over its rounded face would square it.
    if (day == option.today && !selected) {
        painter.setPen(option.todayColor);
        painter.drawRect(mark.adjusted(0, 0, -1, -1));
    }
    if (selected && option.focused && m_showFocus)
        paintFocusFrame(painter, mark.adjusted(2, 2, -2, -2), option.selectedTextColor);
    const bool otherMonth = !option.layout.isInMonth(day);
    if (otherMonth && !option.otherMonthColor.isValid())
        painter.setOpacity(dimmedOpacity);
    painter.setPen(selected                                  ? option.selectedTextColor
            : otherMonth && option.otherMonthColor.isValid() ? option.otherMonthColor
                                                             : option.textColor);
    painter.drawText(cell, Qt::AlignCenter, QString::number(day.day()));
    painter.restore();
}

void MonthCalendar::mousePressEvent(QMouseEvent *event)
{
    const QDate day = event->button() == Qt::LeftButton
        ? skinOption(skinState()).layout.dateAt(event->position().toPoint())
        : QDate();
    if (!day.isValid()) {
        event->ignore();
        return;
    }
    setDate(day);
}

void MonthCalendar::keyPressEvent(QKeyEvent *event)
{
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
        SkinnedWidget::keyPressEvent(event);
    }
}

// The focus frame on the selected day shows a keyboard user where the keys act; a click needs
// no marker.
void MonthCalendar::focusInEvent(QFocusEvent *event)
{
    m_showFocus
        = event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
    invalidatePicture();
    SkinnedWidget::focusInEvent(event);
}

void MonthCalendar::focusOutEvent(QFocusEvent *event)
{
    m_showFocus = false;
    invalidatePicture();
    SkinnedWidget::focusOutEvent(event);
}

} // namespace Controls
