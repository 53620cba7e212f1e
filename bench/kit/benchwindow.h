#pragma once

#include "app/Unit1.h"

#include <memory>
#include <vector>

namespace Controls {
class SpeedButton;
}

namespace Bench {

/// One of the toolbar buttons that change the screen.
struct Screen
{
    const char *name; ///< "sale", "dashboard", "inventory" or "LOG OUT"
    Controls::SpeedButton *button;
    int page; ///< the screen host's page it shows; -1 for none
};

/// tamo's main window under a benchmark: shown with its first frame out, driven through the
/// window system layer by pointer moves and clicks as a user's would be.
class BenchWindow
{
public:
    explicit BenchWindow(TfrmStart::Look look = TfrmStart::Look::Skinned);
    ~BenchWindow();
    Q_DISABLE_COPY(BenchWindow)

    /// The window.
    TfrmStart &form() { return *m_form; }
    /// The four toolbar buttons that change the screen, sale first.
    std::vector<Screen> screens() const;
    /// True once the window showed its first frame.
    bool isShown() const { return m_shown; }
    /// Moves the pointer over `target`'s point `at` (its centre when null).
    void hover(QWidget *target, QPoint at = QPoint());
    /// Moves the pointer to the window's top-left corner, over no control.
    void hoverNothing();
    /// Moves the pointer over `target` and clicks there.
    void click(QWidget *target, QPoint at = QPoint());
    /// Clicks a toolbar button and lets its screen change run to its end.
    void changeScreen(const Screen &screen);
    /// Lets the animations that run end: the page fade, the accordion's glide, the fades of
    /// the controls' states; false when they had not after two seconds.
    bool settle();

private:
    QPoint windowPoint(QWidget *target, QPoint at) const;
    void movePointer(QPoint point);

    std::unique_ptr<TfrmStart> m_form;
    bool m_shown = false;
};

} // namespace Bench
