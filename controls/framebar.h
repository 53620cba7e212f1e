#pragma once

#include "accordionlayout.h"
#include "scrollbox.h"
#include "titleitem.h"

#include <QHash>
#include <QPointer>

namespace Controls {

/// An accordion: title bars (the TitleItem children of its contents widget, in child order)
/// stacked from the top, the open item's frame under its title bar. A click on a title raises
/// changing() first, which may refuse; then the item opens and the title bars glide to their new
/// places. The frame of an item comes from its createFrame() when it opens and is freed when it
/// closes. When titles and frames do not fit, the bar scrolls with a vertical scroll bar.
class FrameBar : public ScrollBox
{
    Q_OBJECT
    Q_PROPERTY(int titleHeight READ titleHeight WRITE setTitleHeight)
    Q_PROPERTY(int spacing READ spacing WRITE setSpacing)
    Q_PROPERTY(bool autoFrameSize READ autoFrameSize WRITE setAutoFrameSize)
    Q_PROPERTY(int activeFrameIndex READ activeFrameIndex WRITE setActiveFrameIndex)
    Q_PROPERTY(bool allowAllOpen READ allowAllOpen WRITE setAllowAllOpen)
    Q_PROPERTY(bool allowAllClose READ allowAllClose WRITE setAllowAllClose)
    Q_PROPERTY(bool animation READ animation WRITE setAnimation)
    Q_PROPERTY(bool autoScroll MEMBER m_autoScroll)
    Q_PROPERTY(int verticalRange MEMBER m_verticalRange)

public:
    explicit FrameBar(QWidget *parent = nullptr);
    ~FrameBar() override;
    Q_DISABLE_COPY(FrameBar)

    /// The title items, in order.
    QList<TitleItem *> items() const;
    int titleHeight() const { return m_settings.titleHeight; }
    void setTitleHeight(int px);
    int spacing() const { return m_settings.spacing; }
    void setSpacing(int px);
    /// On: an open frame takes the bar's width and the height the title bars leave.
    bool autoFrameSize() const { return m_settings.autoFrameSize; }
    void setAutoFrameSize(bool on);
    /// The item opened last; -1 when none is open.
    int activeFrameIndex() const { return m_activeFrameIndex; }
    /// Opens that item without animation; -1 closes every item.
    void setActiveFrameIndex(int index);
    /// On: opening an item leaves the others open.
    bool allowAllOpen() const { return m_allowAllOpen; }
    void setAllowAllOpen(bool on) { m_allowAllOpen = on; }
    /// On: a click on the only open item closes it.
    bool allowAllClose() const { return m_allowAllClose; }
    void setAllowAllClose(bool on) { m_allowAllClose = on; }
    /// On: clicks open and close items with the title bars gliding.
    bool animation() const { return m_animation; }
    void setAnimation(bool on) { m_animation = on; }
    /// True while title bars glide.
    bool isAnimating() const { return m_animating; }
    /// Where everything goes when no animation runs, in content coordinates.
    AccordionLayout targetLayout() const;
    /// True while `item` is open.
    bool isOpen(const TitleItem *item) const;
    /// The frame shown under `item` while it is open; nullptr when none.
    QWidget *frameOf(const TitleItem *item) const;

public Q_SLOTS:
    /// Opens item `index` (closing the others unless all may be open), gliding when `animate`
    /// and the bar is shown; an index out of range does nothing.
    void open(int index, bool animate);
    /// Closes item `index` and frees its frame.
    void close(int index, bool animate);
    /// What a click on `item` does: asks changing(), then opens it or, when allowed, closes it.
    void itemClicked(Controls::TitleItem *item);

Q_SIGNALS:
    /// `item` was clicked: a handler sets `*canChange` to false to keep things as they are.
    void changing(Controls::TitleItem *item, bool *canChange);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool viewportEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // What the bar knows of an item: whether it is open and the frame it made.
    struct ItemState
    {
        bool open = false;
        QPointer<QWidget> frame;
        int frameHeight = -1;
    };
    struct Closing
    {
        QPointer<QWidget> frame;
        QPointer<TitleItem> item;
    };

    // Sizes the contents to the titles and frames and puts each where it goes now.
    void relayout();
    void placeContent();
    void closeItem(TitleItem *item);
    void adoptFrame(TitleItem *item, QWidget *frame);
    void transition(const QList<QRect> &before, bool animate);
    void onTick();
    void stopTicking();
    void finishAnimation();
    QList<QRect> shownTitles() const;
    QList<AccordionLayout::Item> layoutItems() const;

    AccordionLayout::Settings m_settings;
    QHash<const TitleItem *, ItemState> m_states;
    int m_activeFrameIndex = -1;
    bool m_allowAllOpen = false;
    bool m_allowAllClose = false;
    bool m_animation = true;
    bool m_autoScroll = false;
    int m_verticalRange = 0;
    bool m_animating = false;
    bool m_placing = false;
    qint64 m_animationStart = 0;
    QList<QRect> m_from;
    QList<QRect> m_shown;
    QList<Closing> m_closing;
    QPointer<QWidget> m_watched;
};

} // namespace Controls
