/*
 * Supplies Qt accessibility interfaces for the skinned controls: skinnedFactory picks one by the
 * object's type, and installAccessibility registers it once as a Qt accessibility factory.
 * Interfaces backed by a widget subclass QAccessibleWidget and read their state from the widget
 * again on every query. Page tabs have no widgets, so they are AccessibleLeaf objects handed out
 * by index through an AccessibleLeaves held by the tab bar's interface. The tab bar lists its tabs
 * before its widget children, and the currency edit adds its dropped-down calculator after its own
 * children, so childCount, child and indexOfChild in each class must use the same numbering. Month
 * calendars and top-level forms get their interfaces from accessibleMonthCalendar and
 * accessibleForm.
 */
#include "accessibility.h"

#include "accessibility_p.h"
#include "accessibleleaf.h"
#include "calculatorpopup.h"
#include "currencyedit.h"
#include "form.h"
#include "monthcalendar.h"
#include "pagecontrol.h"
#include "pagetabbar.h"
#include "scrollbox.h"
#include "speedbutton.h"
#include "titleitem.h"

#include <QAccessibleWidget>

#include <mutex>

namespace Controls {

namespace {

// An accordion's title bar is a button that tells whether its item is open.
class AccessibleTitleItem : public QAccessibleWidget
{
public:
    // The Button role lets assistive tools offer the press action on the title bar.
    explicit AccessibleTitleItem(TitleItem *item)
        : QAccessibleWidget(item, QAccessible::Button)
    {
        // Names clicked() as the signal through which this widget controls others, which Qt
        // reports as a Controller relation to the signal's receivers.
        addControllingSignal(QStringLiteral("clicked()"));
    }

    QString text(QAccessible::Text t) const override
    {
        // An explicit accessible name wins; otherwise the visible title text is read.
        if (t == QAccessible::Name)
            return item()->accessibleName().isEmpty() ? item()->text() : item()->accessibleName();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        // Expandable is always set, while expanded and collapsed both come from isOpen, so exactly
        // one of them is set.
        state.pressed = item()->isDown();
        state.expandable = true;
        state.expanded = item()->isOpen();
        state.collapsed = !item()->isOpen();
        return state;
    }

    QStringList actionNames() const override
    {
        // A disabled item offers no action at all.
        return widget()->isEnabled() ? QStringList { pressAction() } : QStringList();
    }

    void doAction(const QString &action) override
    {
        // Enabled is checked again here, so a press sent by name to a disabled item is ignored.
        if (widget()->isEnabled() && action == pressAction())
            item()->click();
    }

private:
    // The static_cast holds because skinnedFactory makes this interface only for TitleItem
    // objects.
    TitleItem *item() const { return static_cast<TitleItem *>(widget()); }
};

// A speed button is a button even when it stays checked, as a toolbar's screen buttons do: the
// check says which one stands for what is shown.
class AccessibleSpeedButton : public QAccessibleWidget
{
public:
    explicit AccessibleSpeedButton(SpeedButton *button)
        : QAccessibleWidget(button, QAccessible::Button)
    {
        addControllingSignal(QStringLiteral("clicked(bool)"));
    }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name:
            // The fallback removes every ampersand from a copy of the text, so "&Save" is read
            // "Save" and the button's own text is left as it is.
            return button()->accessibleName().isEmpty() ? QString(button()->text()).remove(u'&')
                                                        : button()->accessibleName();
        case QAccessible::Accelerator:
            // NativeText writes the sequence the way the platform shows it; a button with no
            // shortcut gives an empty string.
            return button()->shortcut().toString(QKeySequence::NativeText);
        default:
            return QAccessibleWidget::text(t);
        }
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.pressed = button()->isDown();
        // The check is reported only as state, and the role stays Button.
        state.checkable = button()->isCheckable();
        state.checked = button()->isChecked();
        return state;
    }
    QStringList actionNames() const override
    {
        return button()->isEnabled() ? QStringList { pressAction() } : QStringList();
    }
    void doAction(const QString &action) override
    {
        if (button()->isEnabled() && action == pressAction())
            button()->click();
    }
    QStringList keyBindingsForAction(const QString &action) const override
    {
        // Reuses the Accelerator text, so the binding shown is the same native string; with no
        // shortcut, the press action has no binding.
        const QString shortcut = text(QAccessible::Accelerator);
        return action == pressAction() && !shortcut.isEmpty() ? QStringList { shortcut }
                                                              : QStringList();
    }

private:
    SpeedButton *button() const { return static_cast<SpeedButton *>(widget()); }
};

// A currency edit is an edit whose text is its value as shown, with the number as its value.
class AccessibleCurrencyEdit : public QAccessibleWidget,
                               public QAccessibleValueInterface,
                               public QAccessibleTextInterface
{
public:
    explicit AccessibleCurrencyEdit(CurrencyEdit *edit)
        : QAccessibleWidget(edit, QAccessible::EditableText)
    { }

    QString text(QAccessible::Text t) const override
    {
        // The Value text is the text as shown, formatting included, while currentValue gives the
        // number.
        if (t == QAccessible::Value)
            return edit()->text();
        return QAccessibleWidget::text(t);
    }
    // Its calculator, while dropped down, is a child of the edit: Qt leaves pop-up windows out of
    // the application's windows, as it reaches a menu through what opened it.
    int childCount() const override
    {
        // The calculator takes the index just past the widget's own children; child and
        // indexOfChild use the same index. Example: 2 widget children with the calculator shown
        // give 3, with the calculator at index 2.
        return QAccessibleWidget::childCount() + (droppedDown() ? 1 : 0);
    }
    QAccessibleInterface *child(int index) const override
    {
        if (droppedDown() && index == QAccessibleWidget::childCount())
            return QAccessible::queryAccessibleInterface(edit()->calculator());
        return QAccessibleWidget::child(index);
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        // child is dereferenced, so a null pointer must not be passed.
        if (droppedDown() && child->object() == edit()->calculator())
            return QAccessibleWidget::childCount();
        return QAccessibleWidget::indexOfChild(child);
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        // editable and readOnly are always opposites, both taken from isReadOnly.
        state.editable = !edit()->isReadOnly();
        state.readOnly = edit()->isReadOnly();
        state.selectableText = true;
        return state;
    }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // Each static_cast moves this pointer to the matching base subobject, which is the address
        // Qt expects for that interface type.
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QVariant currentValue() const override { return edit()->value(); }
    void setCurrentValue(const QVariant &value) override { edit()->setValue(value.toDouble()); }
    // What can be typed: fifteen digits before the point.
    QVariant maximumValue() const override { return 999999999999999.0; }
    QVariant minimumValue() const override { return -999999999999999.0; }
    QVariant minimumStepSize() const override { return 0.01; }

    // At most one selection is reported, at index 0; any other index, or no selection, gives start
    // and end 0. Example: "45" selected from offset 3 gives start 3 and end 5.
    void selection(int index, int *start, int *end) const override
    {
        *start = *end = 0;
        if (index == 0 && edit()->hasSelectedText()) {
            *start = edit()->selectionStart();
            *end = *start + int(edit()->selectedText().size());
        }
    }
    int selectionCount() const override { return edit()->hasSelectedText() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int) override { edit()->deselect(); }
    // Turns the end offset into the length that setSelection takes: start 2 and end 6 select 4
    // characters from offset 2.
    void setSelection(int, int start, int end) override
    {
        edit()->setSelection(start, end - start);
    }
    int cursorPosition() const override { return edit()->cursorPosition(); }
    void setCursorPosition(int position) override { edit()->setCursorPosition(position); }
    QString text(int start, int end) const override
    {
        // mid takes a length, hence end - start: start 1 and end 4 give three characters starting
        // at offset 1.
        return edit()->text().mid(start, end - start);
    }
    int characterCount() const override { return int(edit()->text().size()); }
    // No character geometry or hit testing is offered: an empty rect and -1 stand for unknown.
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override { }
    // No text attributes are reported; the run returned is the empty range at offset.
    QString attributes(int offset, int *start, int *end) const override
    {
        *start = *end = offset;
        return {};
    }

private:
    CurrencyEdit *edit() const { return static_cast<CurrencyEdit *>(widget()); }
    // A null calculator counts as not dropped down, as does one that exists but is hidden.
    bool droppedDown() const { return edit()->calculator() && edit()->calculator()->isVisible(); }
};

// The calculator drops down as a little window of its own, a child of the edit it belongs to.
class AccessibleCalculator : public QAccessibleWidget
{
public:
    explicit AccessibleCalculator(CalculatorPopup *calculator)
        : QAccessibleWidget(calculator, QAccessible::Dialog)
    { }

    // Puts the pop-up under its owning widget in the accessibility tree, matching the extra child
    // the edit reports; with no parent widget, Qt's default parent is used.
    QAccessibleInterface *parent() const override
    {
        QWidget *owner = widget()->parentWidget();
        return owner ? QAccessible::queryAccessibleInterface(owner) : QAccessibleWidget::parent();
    }
};

class AccessiblePageTabs;

// One tab of a page control: no widget of its own, so it is an interface of its own. Qt's own
// tabs tell which is current only as focused; a screen reader reads the selected one.
class AccessibleTab : public AccessibleLeaf, public QAccessibleActionInterface
{
public:
    AccessibleTab(AccessiblePageTabs *list, int tab)
        : m_list(list)
        , m_tab(tab)
    { }

    // An index past the control's current tab list gives a default PageTab, which is then judged
    // by its pageIndex.
    bool isValid() const override { return tabInfo().pageIndex >= 0; }
    QAccessibleInterface *parent() const override;
    QAccessible::Role role() const override { return QAccessible::PageTab; }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? tabInfo().caption : QString();
    }
    QRect rect() const override;
    QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // Only the action interface is offered; every other type gives null.
        return type == QAccessible::ActionInterface
            ? static_cast<QAccessibleActionInterface *>(this)
            : nullptr;
    }
    QStringList actionNames() const override { return { pressAction() }; }
    void doAction(const QString &action) override;
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    PageTab tabInfo() const;

    AccessiblePageTabs *m_list;
    int m_tab;
};

class AccessiblePageTabs : public QAccessibleWidget
{
public:
    explicit AccessiblePageTabs(PageTabBar *bar)
        : QAccessibleWidget(bar, QAccessible::PageTabList)
    { }

    // Assumes the bar's parent widget is the PageControl it belongs to.
    PageControl *control() const { return static_cast<PageControl *>(widget()->parentWidget()); }
    QWidget *bar() const { return widget(); }

    // The bar is named after its page control.
    QString text(QAccessible::Text t) const override
    {
        const QString own = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && own.isEmpty())
            return control()->accessibleName();
        return own;
    }

    // The tabs come first, then the shown page and whatever else the control holds.
    int childCount() const override
    {
        // Example: 3 tabs and 2 widget children give 5, with indexes 0 to 2 for the tabs and 3 to
        // 4 for the widget's children.
        return int(control()->tabs().size()) + QAccessibleWidget::childCount();
    }
    QAccessibleInterface *child(int index) const override
    {
        const int tabs = int(control()->tabs().size());
        if (index < 0)
            return nullptr;
        if (index >= tabs)
            return QAccessibleWidget::child(index - tabs);
        auto *self = const_cast<AccessiblePageTabs *>(this);
        // The lambda builds an AccessibleTab for the given index; the const_cast is needed because
        // the tab keeps a non-const pointer to its list.
        return m_tabs.at(index, [self](int tab) { return new AccessibleTab(self, tab); });
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (const int tab = m_tabs.indexOf(child); tab >= 0)
            return tab;
        const int inner = QAccessibleWidget::indexOfChild(child);
        // Widget children are shifted past the tabs, and an unknown child gives -1.
        return inner < 0 ? -1 : inner + int(control()->tabs().size());
    }

private:
    mutable AccessibleLeaves m_tabs;
};

QAccessibleInterface *AccessibleTab::parent() const
{
    return m_list;
}

PageTab AccessibleTab::tabInfo() const
{
    // The control's tab list is read again on every call, so a tab reports the control's current
    // tab at its index.
    const QList<PageTab> tabs = m_list->control()->tabs();
    return m_tab < tabs.size() ? tabs.at(m_tab) : PageTab();
}

QRect AccessibleTab::rect() const
{
    const PageControl *control = m_list->control();
    // A hidden tab is nowhere on the screen, as a hidden widget is.
    if (!m_list->bar()->isVisible())
        return {};
    // The tab rect is in the control's coordinates and is mapped to global ones for the screen.
    return QRect(control->mapToGlobal(tabInfo().rect.topLeft()), tabInfo().rect.size());
}

QAccessible::State AccessibleTab::state() const
{
    QAccessible::State state;
    const PageControl *control = m_list->control();
    const QWidget *bar = m_list->bar();
    state.selectable = true;
    // Selected means the tab's page is the active one, whatever has focus.
    state.selected = tabInfo().pageIndex == control->activePageIndex();
    state.focusable = bar->focusPolicy() != Qt::NoFocus;
    // A tab counts as focused only if it is selected and the bar has focus, so at most one tab is
    // focused.
    state.focused = state.selected && bar->hasFocus();
    state.invisible = !bar->isVisible();
    return state;
}

void AccessibleTab::doAction(const QString &action)
{
    // Makes the tab's page active; any other action name is ignored.
    if (action == pressAction())
        m_list->control()->selectPage(tabInfo().pageIndex);
}

// Qt asks this for each object that needs an interface. Types are tested in order, and null is
// returned for anything else so Qt falls back to its own interfaces; a Form that is not a window
// also falls through.
QAccessibleInterface *skinnedFactory(const QString &, QObject *object)
{
    if (auto *button = qobject_cast<SpeedButton *>(object))
        return new AccessibleSpeedButton(button);
    if (auto *item = qobject_cast<TitleItem *>(object))
        return new AccessibleTitleItem(item);
    if (auto *edit = qobject_cast<CurrencyEdit *>(object))
        return new AccessibleCurrencyEdit(edit);
    if (auto *bar = qobject_cast<PageTabBar *>(object))
        return new AccessiblePageTabs(bar);
    if (auto *calendar = qobject_cast<MonthCalendar *>(object))
        return accessibleMonthCalendar(calendar);
    // A scroll box is a pane that scrolls what it holds, not a filler.
    if (auto *box = qobject_cast<ScrollBox *>(object))
        return new QAccessibleWidget(box, QAccessible::Pane);
    if (auto *form = qobject_cast<Form *>(object); form && form->isWindow())
        return accessibleForm(form);
    if (auto *calculator = qobject_cast<CalculatorPopup *>(object))
        return new AccessibleCalculator(calculator);
    return nullptr;
}

} // namespace

// call_once installs the factory exactly once, even with repeated or concurrent calls.
void installAccessibility()
{
    static std::once_flag installed;
    std::call_once(installed, [] { QAccessible::installFactory(skinnedFactory); });
}

} // namespace Controls
