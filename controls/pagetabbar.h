#pragma once

#include <QTabBar>

namespace Controls {

class PageControl;

/// The tab bar of a PageControl: tabs as deep as the control's tab height and as long as their
/// captions and its padding; in the button styles they stand apart and light under the pointer,
/// as plain tabs do with hot tracking. Pages acting as buttons or menus are not chosen by a
/// click. While the owner draws a skinned control's tabs the bar draws none: they are part of
/// the control's picture.
class PageTabBar : public QTabBar
{
    Q_OBJECT
    Q_PROPERTY(QString tabSection READ tabSection)
    Q_PROPERTY(QStringList tabSections READ tabSections)

public:
    explicit PageTabBar(PageControl *control);
    ~PageTabBar() override;
    Q_DISABLE_COPY(PageTabBar)

    /// Undoes what a tab widget sets on the bar it is given.
    void keepTabsAsLaidOut();
    /// The section the tabs are drawn with where their pages name none. The bar itself has no
    /// section: the page control's lies behind it.
    QString tabSection() const;
    /// The section each tab's page names for it; empty: the bar's.
    QStringList tabSections() const;
    /// The tab's length along the bar: its caption and the padding on both sides.
    int tabLength(int index) const;
    /// The tab under the pointer while it lights; -1 for none.
    int hotTab() const { return m_hotTab; }

Q_SIGNALS:
    /// The tab under the pointer changed; both are -1 for none.
    void hotTabChanged(int previous, int current);
    /// The bar took or lost the keyboard, which its current tab shows.
    void focusChanged();

protected:
    QSize tabSizeHint(int index) const override;
    QSize minimumTabSizeHint(int index) const override;
    void initStyleOption(QStyleOptionTab *option, int tabIndex) const override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    // Buttons stand this far apart; the gap is part of the tab before it, undrawn and unclicked.
    int gap() const;
    // The tab's rectangle less the gap after it.
    QRect drawnRect(int index) const;
    int drawnTabAt(const QPoint &pos) const;
    void setHotTab(int tab);

    PageControl *m_control;
    int m_hotTab = -1;
};

} // namespace Controls
