#pragma once

#include "pagecontrollayout.h"

#include <QImage>
#include <QWidget>

class QShortcut;

namespace Controls {

class TabSheet;

/// One tab of a page control as it is laid out: the page it stands for, its caption and its
/// rectangle in the control.
struct PageTab
{
    int pageIndex = -1;
    QString caption;
    QRect rect;

    /// Same page, caption and place.
    bool operator==(const PageTab &) const = default;
};

/// A skinned page control: shows one of its TabSheet children, or none, with the tabs of the
/// pages that show one along an edge. The page area is drawn with the control's section; the
/// tabs are drawn from the skin, or by the owner through drawTab() when ownerDraw is on. With hot
/// tracking, and always in the button styles, the tab under the pointer is drawn hot. Ctrl+Tab and
/// Ctrl+Shift+Tab, and the arrow keys while the tabs have the keyboard, step through the pages.
/// With a skin and owner-drawn tabs it keeps a picture of itself (what lies behind it, its
/// section, its tabs), which the owner's tabs copy from.
class PageControl : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString skinSection READ skinSection WRITE setSkinSection)
    Q_PROPERTY(int fontPixelSize READ fontPixelSize WRITE setFontPixelSize)
    Q_PROPERTY(
        QString activePage READ activePageName WRITE setActivePageName NOTIFY activePageChanged)
    Q_PROPERTY(int activePageIndex READ activePageIndex NOTIFY activePageChanged)
    Q_PROPERTY(int pageCount READ pageCount)
    Q_PROPERTY(Style style READ style WRITE setStyle)
    Q_PROPERTY(TabPosition tabPosition READ tabPosition WRITE setTabPosition)
    Q_PROPERTY(bool ownerDraw READ ownerDraw WRITE setOwnerDraw)
    Q_PROPERTY(int tabHeight READ tabHeight WRITE setTabHeight)
    Q_PROPERTY(int tabPadding READ tabPadding WRITE setTabPadding)
    Q_PROPERTY(bool hotTrack READ hotTrack WRITE setHotTrack)

public:
    enum Style { Tabs, Buttons, FlatButtons };
    Q_ENUM(Style)
    enum TabPosition { Top, Bottom, Left, Right };
    Q_ENUM(TabPosition)

    /// Where and over what an owner's drawTab() draws.
    struct TabCanvas
    {
        QPainter *painter = nullptr;
        /// True when the painter paints the control's own picture; false when it paints over
        /// the control on screen (a hot tab drawn again).
        bool paintsPicture = false;
        /// The control's own picture; while it is being drawn, the picture in the making.
        const QImage *picture = nullptr;
    };

    explicit PageControl(QWidget *parent = nullptr);
    ~PageControl() override;
    Q_DISABLE_COPY(PageControl)

    /// The pages in index order (the order they were added).
    QString skinSection() const { return m_section; }
    void setSkinSection(const QString &section);
    int fontPixelSize() const;
    void setFontPixelSize(int px);
    QList<TabSheet *> pages() const;
    int pageCount() const { return int(pages().size()); }
    /// The page shown, or nullptr for none.
    TabSheet *activePage() const;
    /// Index of the page shown; -1 for none.
    int activePageIndex() const;
    /// Shows `page` (one of the pages) or, for nullptr, no page.
    void setActivePage(TabSheet *page);
    /// Object name of the page shown; empty for none.
    QString activePageName() const { return m_activeName; }
    /// Shows the page of that object name; the page may be added later.
    void setActivePageName(const QString &name);

    Style style() const { return m_style; }
    void setStyle(Style style);
    TabPosition tabPosition() const { return m_tabPosition; }
    void setTabPosition(TabPosition position);
    /// True when the program paints the tabs itself, through drawTab().
    bool ownerDraw() const { return m_ownerDraw; }
    void setOwnerDraw(bool on);
    /// Depth of the tab strip, present while some page shows its tab.
    int tabHeight() const { return m_tabHeight; }
    void setTabHeight(int px);
    /// Room on each side of a tab's caption.
    int tabPadding() const { return m_tabPadding; }
    void setTabPadding(int px);
    bool hotTrack() const { return m_hotTrack; }
    void setHotTrack(bool on);

    /// Where the tabs and pages lie now.
    PageControlLayout layout() const;
    /// The shown tabs in order.
    QList<PageTab> tabs() const;
    /// Where pages lie: the control less the tab strip, if any tab is shown.
    QRect pageRect() const;
    /// Places the pages and shows the active one only.
    void layoutPages();

    /// While drawTab() is emitted: where the tab is drawn; an empty canvas otherwise.
    const TabCanvas &tabCanvas() const { return m_tabCanvas; }
    /// The colour of the tabs' captions.
    QColor captionColor() const;

public Q_SLOTS:
    /// Selects page `index` when it exists and its tab is a plain tab; else does nothing.
    void selectPage(int index);

Q_SIGNALS:
    void activePageChanged();
    /// The user chose another page (a click on its tab, Ctrl+Tab).
    void changed();
    /// Owner drawing: draw tab `tabIndex` (one of tabs()) into `rect` on canvas().
    void drawTab(Controls::PageControl *control, int tabIndex, const QRect &rect, bool active);

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void userSelects(int pageIndex);
    int shownTabCount() const;
    void stepPage(int step);
    void setHotTab(int tab);
    // Buttons light up under the pointer as every button does; tabs only with hot tracking.
    bool tracksPointer() const;
    // The first widget of `page` that Tab reaches; nullptr for none.
    static QWidget *firstFocusStop(QWidget *page);
    bool isSkinned() const;
    // Owner-drawn tabs copy from the control's picture; other page controls keep none.
    bool keepsPicture() const;
    void updatePictureKeeping();
    // The control's own picture, drawn again when what it shows changed.
    const QImage &picture();
    void invalidatePicture();
    // Draws the tabs in `area`: all of them for the whole look (inactive first, the active one
    // last so its overhang stays on top), or only the ones the pointer lights, over it on screen.
    void drawTabs(QPainter &painter, const QRect &area, bool whole, bool intoPicture);
    void drawDefaultTab(QPainter &painter, const PageTab &tab, bool active, bool hot) const;
    void drawStyledTab(QPainter &painter, const PageTab &tab, bool active, bool hot) const;
    void paintStyledFrame(QPainter &painter) const;
    // Where a tab's picture may reach: drawn tabs overhang their rectangle.
    static QRect tabReach(const QRect &rect);

    // Children in the order they arrived; a child is not yet a TabSheet when it arrives.
    QList<QObject *> m_children;
    QString m_activeName;
    Style m_style = Tabs;
    TabPosition m_tabPosition = Top;
    bool m_ownerDraw = false;
    int m_tabHeight = 24;
    int m_tabPadding = 6;
    bool m_hotTrack = false;
    int m_hotTab = -1;
    QString m_section;
    QImage m_picture;
    bool m_pictureValid = false;
    TabCanvas m_tabCanvas;
    QShortcut *m_nextPage = nullptr;
    QShortcut *m_previousPage = nullptr;
};

} // namespace Controls
