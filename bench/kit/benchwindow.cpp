/*
 * Drives the main window as a user would. The constructor shows the form and runs the loop until
 * its first frame is painted. After that, each hover and click is sent to the window handle as a
 * test mouse event, with the real cursor set to the same spot. changeScreen clicks and then
 * settles: it waits until the page host has no cover, the accordion no glide and the style fades
 * no control, so the next step starts from a still window.
 */
#include "benchwindow.h"

#include "benchapplication.h"

#include "app/firstframe.h"

#include "controls/animation.h"
#include "controls/framebar.h"
#include "controls/speedbutton.h"
#include "style/skinstyle.h"

#include <QTest>
#include <QWindow>

#include <algorithm>

namespace Bench {

BenchWindow::BenchWindow(TfrmStart::Look look)
    : m_form(std::make_unique<TfrmStart>(nullptr, look))
{
    auto *firstFrame = new App::FirstFrame(m_form.get());
    m_form->show();
    // Waits up to ten seconds for the first frame; if it never comes, m_shown stays false and the
    // pointer is never moved.
    m_shown = BenchApplication::runUntil([firstFrame] { return firstFrame->isPainted(); }, 10000);
    // Enter and leave events come from a change of widget under the pointer, so the pointer
    // first lands on the window itself.
    if (m_shown)
        hoverNothing();
}

BenchWindow::~BenchWindow() = default;

std::vector<Screen> BenchWindow::screens() const
{
    return { { "sale", m_form->ui.sSpeedButton2, 0 }, { "dashboard", m_form->ui.sSpeedButton3, 1 },
        { "inventory", m_form->ui.sSpeedButton4, 2 }, { "LOG OUT", m_form->ui.sSpeedButton1, -1 } };
}

QPoint BenchWindow::windowPoint(QWidget *target, QPoint at) const
{
    // A null point stands for the target's centre, so the widget's own (0, 0) cannot be asked for;
    // the point is mapped into the top-level form's coordinates.
    return target->mapTo(m_form.get(), at.isNull() ? target->rect().center() : at);
}

void BenchWindow::movePointer(QPoint point)
{
    // Controls that ask where the pointer is (hot-tracked tabs) find it there too.
    QCursor::setPos(m_form->windowHandle()->mapToGlobal(point));
    QTest::mouseMove(m_form->windowHandle(), point);
}

void BenchWindow::hover(QWidget *target, QPoint at)
{
    movePointer(windowPoint(target, at));
}

void BenchWindow::hoverNothing()
{
    movePointer(QPoint(0, 0));
}

void BenchWindow::click(QWidget *target, QPoint at)
{
    hover(target, at);
    QTest::mouseClick(m_form->windowHandle(), Qt::LeftButton, {}, windowPoint(target, at));
}

void BenchWindow::changeScreen(const Screen &screen)
{
    click(screen.button);
    settle();
}

bool BenchWindow::settle()
{
    TfrmStart *form = m_form.get();
    const auto quiet = [form] {
        // A cover on the page host or an accordion glide still running keeps the loop going;
        // without the skin style, no control fades are waited for.
        if (Controls::coverOf(form->ui.sPageControl1) || form->ui.sFrameBar1->isAnimating())
            return false;
        const auto *style = qobject_cast<const Style::SkinStyle *>(form->style());
        const auto controls = form->findChildren<QWidget *>();
        return !style
            || std::none_of(controls.begin(), controls.end(),
                [style](const QWidget *control) { return style->isFading(control); });
    };
    const bool settled = BenchApplication::runUntil(quiet, 2000);
    // The repaint of the last step is still waiting.
    QCoreApplication::processEvents();
    return settled;
}

} // namespace Bench
