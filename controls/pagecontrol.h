#pragma once

#include "pagecontrollayout.h"

#include <QImage>
#include <QTabWidget>

#include <functional>

namespace Controls {

class PageTabBar;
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

/// A skinned tab widget whose pages are the TabSheets made with it as their parent. It shows one
/// page or, unlike a plain tab widget, none. Tabs and pages lie where the layout puts them: the
/// tab strip as deep as tabHeight along its edge, the pages filling the rest; with every tab
/// hidden the pages fill the control and the bar is gone. The page area is drawn with the
/// control's section; the tabs by the style or, with ownerDraw, by the owner through drawTab().
/// With a skin and owner-drawn tabs it keeps a picture of itself (what lies behind it, its
/// section, its tabs), which the owner's tabs copy from.
class PageControl : public QTabWidget
{
    Q_OBJECT
    Q_PROPERTY(QString skinSection READ skinSection WRITE setSkinSection)
    Q_PROPERTY(int fontPixelSize READ fontPixelSize WRITE setFontPixelSize)
    Q_PROPERTY(
        QString activePage READ activePageName WRITE setActivePageName NOTIFY activePageChanged)
    Q_PROPERTY(int activePageIndex READ activePageIndex NOTIFY activePageChanged)
    Q_PROPERTY(int pageCount READ pageCount)
    Q_PROPERTY(bool keepsPicture READ keepsPicture)
    Q_PROPERTY(TabStyle tabStyle READ tabStyle WRITE setTabStyle)
    Q_PROPERTY(bool ownerDraw READ ownerDraw WRITE setOwnerDraw)
    Q_PROPERTY(int tabHeight READ tabHeight WRITE setTabHeight)
    Q_PROPERTY(int tabPadding READ tabPadding WRITE setTabPadding)
    Q_PROPERTY(bool hotTrack READ hotTrack WRITE setHotTrack)

public:
    /// Tabs join the page; buttons stand apart from each other and from it.
    enum TabStyle { Tabs, Buttons, FlatButtons };
    Q_ENUM(TabStyle)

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

    QString skinSection() const { return m_section; }
    void setSkinSection(const QString &section);
    int fontPixelSize() const;
    void setFontPixelSize(int px);
    /// The pages in index order (the order they were made).
    QList<TabSheet *> pages() const;
    int pageCount() const { return count(); }
    /// The page shown, or nullptr for none.
    TabSheet *activePage() const;
    /// Index of the page shown; -1 for none.
    int activePageIndex() const;
    /// Shows `page` (one of the pages) or, for nullptr, no page.
    void setActivePage(TabSheet *page);
    /// Object name of the page shown; empty for none.
    QString activePageName() const;
    /// Shows the page of that object name; the page may be made later.
    void setActivePageName(const QString &name);

    TabStyle tabStyle() const { return m_tabStyle; }
    void setTabStyle(TabStyle style);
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
    /// Buttons light up under the pointer as every button does; tabs only with hot tracking.
    bool tracksPointer() const { return m_hotTrack || m_tabStyle != Tabs; }
    /// True while the control keeps a picture of itself, the owner's tabs part of it: with a skin
    /// and owner-drawn tabs, which copy from it; other page controls keep none.
    bool keepsPicture() const;

    /// Where the tabs and pages lie now.
    PageControlLayout layout() const;
    /// The shown tabs in order.
    QList<PageTab> tabs() const;
    /// Where pages lie: the control less the tab strip, if any tab is shown.
    QRect pageRect() const;

    /// While drawTab() is emitted: where the tab is drawn; an empty canvas otherwise.
    const TabCanvas &tabCanvas() const { return m_tabCanvas; }
    /// The colour of the tabs' captions.
    QColor captionColor() const;

    /// Makes `page`, made with this control as its parent, the last page.
    void adoptPage(TabSheet *page);
    /// A page's tab caption, visibility or section changed.
    void pageTabChanged(TabSheet *page);

public Q_SLOTS:
    /// Selects page `index` when it exists and its tab is a plain tab; else does nothing.
    void selectPage(int index);

Q_SIGNALS:
    void activePageChanged();
    /// The user chose another page (a click on its tab, Ctrl+Tab, an arrow key on the tabs).
    void changed();
    /// Owner drawing: draw tab `tabIndex` (one of tabs()) into `rect` on tabCanvas().
    void drawTab(Controls::PageControl *control, int tabIndex, const QRect &rect, bool active);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void tabInserted(int index) override;
    void tabRemoved(int index) override;

private:
    void currentPageChanged();
    // Makes a change of the program's; reports the page shown if it changed.
    void choose(const std::function<void()> &change);
    void setShowsNoPage(bool none);
    int shownTabCount() const;
    // Puts the tab bar and the pages where the layout says, after the tab widget placed them.
    void placeParts();
    QWidget *pageStack() const;
    bool isSkinned() const;
    void updatePictureKeeping();
    // The control's own picture, drawn again when what it shows changed.
    const QImage &picture();
    void invalidatePicture();
    // Draws the owner's tabs in `area`: all of them for the whole look (inactive first, the
    // active one last so its overhang stays on top), or only the inactive ones the pointer may
    // light, over the picture on screen.
    void drawOwnerTabs(QPainter &painter, const QRect &area, bool intoPicture);
    void paintFrame(QPainter &painter) const;
    void updateTab(int tab);
    // Where a tab's picture may reach: drawn tabs overhang their rectangle.
    static QRect tabReach(const QRect &rect);

    PageTabBar *m_bar;
    QString m_wantedPage;
    bool m_showsNoPage = false;
    // Set while the program, not the user, changes the page.
    bool m_choosing = false;
    TabStyle m_tabStyle = Tabs;
    bool m_ownerDraw = false;
    int m_tabHeight = 24;
    int m_tabPadding = 6;
    bool m_hotTrack = false;
    QString m_section;
    QImage m_picture;
    bool m_pictureValid = false;
    TabCanvas m_tabCanvas;
};

} // namespace Controls
