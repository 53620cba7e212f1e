#pragma once

#include <QWidget>

namespace Controls {

class PageControl;

/// One page of a PageControl; made with the control as its parent, it becomes its last page. Its
/// tab may be hidden, leaving the page reachable by code only.
class TabSheet : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString skinSection READ skinSection WRITE setSkinSection)
    Q_PROPERTY(QString caption READ caption WRITE setCaption)
    Q_PROPERTY(bool tabVisible READ isTabVisible WRITE setTabVisible)
    Q_PROPERTY(TabType tabType READ tabType WRITE setTabType)
    Q_PROPERTY(QString tabSkin READ tabSkin WRITE setTabSkin)
    Q_PROPERTY(int pageIndex READ pageIndex)

public:
    /// What the page's tab does: a plain tab selects the page; the others act as buttons.
    enum TabType { Tab, Button, Menu };
    Q_ENUM(TabType)

    explicit TabSheet(QWidget *parent = nullptr);
    ~TabSheet() override;
    Q_DISABLE_COPY(TabSheet)

    QString skinSection() const { return m_section; }
    void setSkinSection(const QString &section);
    QString caption() const { return m_caption; }
    void setCaption(const QString &caption);
    bool isTabVisible() const { return m_tabVisible; }
    void setTabVisible(bool visible);
    TabType tabType() const { return m_tabType; }
    void setTabType(TabType type) { m_tabType = type; }
    /// The section the page's tab is drawn with; empty: the page control's default.
    QString tabSkin() const { return m_tabSkin; }
    void setTabSkin(const QString &section);
    /// Position among its page control's pages; -1 outside one.
    int pageIndex() const;
    /// The page control holding the page, or nullptr.
    PageControl *pageControl() const;

private:
    QString m_section;
    QString m_caption;
    bool m_tabVisible = true;
    TabType m_tabType = Tab;
    QString m_tabSkin;
};

} // namespace Controls
