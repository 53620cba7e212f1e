/*
 * Gives a top-level Form an accessible window whose children are its widget children followed by
 * the minimize, maximize and close buttons its skin draws on the frame. Each caption button is a
 * leaf that holds its form and button kind. It looks up the WindowSkinProvider and its rect again
 * on every query, and it is present only while the form has a skinned frame and the layout gives
 * it a non-empty rect. AccessibleForm recomputes the shown buttons on every child query, so the
 * indexes after the widget children change when a button appears or disappears.
 */
#include "accessibility_p.h"
#include "accessibleleaf.h"

#include "form.h"
#include "windowskinprovider.h"

#include <QAccessibleWidget>
#include <QApplication>

#include <array>

namespace Controls {

namespace {

class AccessibleForm;

// A caption button the skin draws on the frame: no widget of its own, so an interface of its own.
class AccessibleCaptionButton : public AccessibleLeaf, public QAccessibleActionInterface
{
public:
    AccessibleCaptionButton(AccessibleForm *form, TitleBarLayout::Button button)
        : m_form(form)
        , m_button(button)
    { }

    // Invalid when the form has no skinned frame or the layout gives this button no space;
    // shownButtons leaves such a button out.
    bool isValid() const override { return provider() && !localRect().isEmpty(); }
    QAccessibleInterface *parent() const override;
    QAccessible::Role role() const override { return QAccessible::Button; }
    QString text(QAccessible::Text t) const override;
    QRect rect() const override;
    QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface
            ? static_cast<QAccessibleActionInterface *>(this)
            : nullptr;
    }
    QStringList actionNames() const override
    {
        return isValid() ? QStringList { pressAction() } : QStringList();
    }
    void doAction(const QString &action) override
    {
        // Validity is checked again, so a press sent to a button that is no longer present is
        // ignored.
        if (isValid() && action == pressAction())
            provider()->clickButton(m_button);
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

    // The button's place in the window; empty while the window has no such button.
    QRect localRect() const;

private:
    WindowSkinProvider *provider() const;

    AccessibleForm *m_form;
    TitleBarLayout::Button m_button;
};

// Slot i in m_buttons always stands for captionButtons[i], whichever of them are shown.
constexpr std::array captionButtons { TitleBarLayout::Minimize, TitleBarLayout::Maximize,
    TitleBarLayout::Close };

// A top-level form is a frame, named by its title, holding its client area and the caption
// buttons its skin draws.
class AccessibleForm : public QAccessibleWidget
{
public:
    explicit AccessibleForm(Form *form)
        : QAccessibleWidget(form, QAccessible::Window)
    { }

    Form *form() const { return static_cast<Form *>(widget()); }

    int childCount() const override
    {
        return QAccessibleWidget::childCount() + int(shownButtons().size());
    }
    QAccessibleInterface *child(int index) const override
    {
        const int widgets = QAccessibleWidget::childCount();
        if (index < widgets)
            return QAccessibleWidget::child(index);
        const QList<QAccessibleInterface *> buttons = shownButtons();
        // value gives null past the shown buttons. Example: 4 widget children and 2 shown buttons
        // make index 5 the second button and index 6 null.
        return buttons.value(index - widgets);
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        const qsizetype button = shownButtons().indexOf(child);
        // The button's place among the shown buttons is offset past the widget children, matching
        // child.
        return button < 0 ? QAccessibleWidget::indexOfChild(child)
                          : QAccessibleWidget::childCount() + int(button);
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        // A pop-up of the window's lies over it: what is under the point is the pop-up's.
        if (QWidget *popup = QApplication::activePopupWidget();
            popup && popup->geometry().contains(x, y) && opensFromThis(popup))
            return QAccessible::queryAccessibleInterface(popup);
        // The caption buttons are matched by their screen rect before the widget's own children
        // are searched.
        for (QAccessibleInterface *button : shownButtons()) {
            if (button->rect().contains(x, y))
                return button;
        }
        return QAccessibleWidget::childAt(x, y);
    }

private:
    bool opensFromThis(const QWidget *popup) const
    {
        // Walks up the pop-up's parent chain, so a pop-up opened from another window is not
        // counted.
        for (const QWidget *w = popup->parentWidget(); w; w = w->parentWidget()) {
            if (w == widget())
                return true;
        }
        return false;
    }

    QList<QAccessibleInterface *> shownButtons() const
    {
        auto *self = const_cast<AccessibleForm *>(this);
        QList<QAccessibleInterface *> shown;
        for (int i = 0; i < int(captionButtons.size()); ++i) {
            // Every slot gets a leaf through m_buttons, but only the ones valid now are returned,
            // so the list can hold fewer than three.
            QAccessibleInterface *button = m_buttons.at(i, [self](int made) {
                return new AccessibleCaptionButton(self, captionButtons.at(size_t(made)));
            });
            if (button->isValid())
                shown.append(button);
        }
        return shown;
    }

    mutable AccessibleLeaves m_buttons;
};

QAccessibleInterface *AccessibleCaptionButton::parent() const
{
    return m_form;
}

WindowSkinProvider *AccessibleCaptionButton::provider() const
{
    const Form *form = m_form->form();
    // A form without a skinned frame has no provider, which makes all its buttons invalid.
    return form->hasSkinnedFrame() ? WindowSkinProvider::of(form) : nullptr;
}

QRect AccessibleCaptionButton::localRect() const
{
    const WindowSkinProvider *skin = provider();
    return skin ? skin->titleBarLayout().buttonRect(m_button) : QRect();
}

QString AccessibleCaptionButton::text(QAccessible::Text t) const
{
    if (t != QAccessible::Name)
        return {};
    switch (m_button) {
    case TitleBarLayout::Minimize:
        return QStringLiteral("Minimize");
    case TitleBarLayout::Maximize:
        // The Maximize button is read as Restore while the form is maximized.
        return m_form->form()->isMaximized() ? QStringLiteral("Restore")
                                             : QStringLiteral("Maximize");
    default:
        // Close is the default case and covers every other button kind.
        return QStringLiteral("Close");
    }
}

QRect AccessibleCaptionButton::rect() const
{
    const QRect local = localRect();
    // For a button that is not present, local is empty and so is the rect returned.
    return QRect(m_form->form()->mapToGlobal(local.topLeft()), local.size());
}

QAccessible::State AccessibleCaptionButton::state() const
{
    QAccessible::State state;
    const WindowSkinProvider *skin = provider();
    // Active maps to pressed and Hot to hot-tracked; without a provider, both are false.
    state.pressed = skin && skin->buttonState(m_button) == Skin::State::Active;
    state.hotTracked = skin && skin->buttonState(m_button) == Skin::State::Hot;
    state.invisible = !m_form->form()->isVisible();
    return state;
}

} // namespace

QAccessibleInterface *accessibleForm(Form *form)
{
    return new AccessibleForm(form);
}

} // namespace Controls
