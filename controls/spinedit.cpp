#include "spinedit.h"

#include "editbutton.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QWheelEvent>

namespace Controls {

namespace {

constexpr int buttonWidth = 15;
constexpr int wheelNotch = 120;

} // namespace

SpinEdit::SpinEdit(QWidget *parent)
    : SkinnedEdit(parent)
    , m_up(new EditButton(EditButton::Up, this))
    , m_down(new EditButton(EditButton::Down, this))
{
    // Typing is limited to what could become a number; the value itself is checked on commit.
    lineEdit()->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("\\s*-?\\d{0,10}\\s*")), lineEdit()));
    lineEdit()->installEventFilter(this);
    connect(m_up, &EditButton::repeat, this, [this] { stepBy(1); });
    connect(m_down, &EditButton::repeat, this, [this] { stepBy(-1); });
    connect(this, &SkinnedEdit::editingFinished, this, &SpinEdit::commitText);
    updateEditor();
    showValue();
}

SpinEdit::~SpinEdit() = default;

void SpinEdit::setMinimum(int minimum)
{
    m_range.minimum = minimum;
    setValue(m_value);
}

void SpinEdit::setMaximum(int maximum)
{
    m_range.maximum = maximum;
    setValue(m_value);
}

void SpinEdit::setValue(int value)
{
    const int clamped = m_range.clamp(value);
    const bool changed = clamped != m_value;
    m_value = clamped;
    showValue();
    if (changed)
        Q_EMIT valueChanged(m_value);
}

void SpinEdit::stepBy(int steps)
{
    if (isReadOnly() || !isEnabled())
        return;
    // Text being typed is taken first, so a step goes on from what the user sees.
    commitText();
    setValue(m_range.step(m_value, steps));
    lineEdit()->selectAll();
}

void SpinEdit::commitText()
{
    if (const auto typed = m_range.parse(text()))
        setValue(*typed);
    else
        showValue();
}

void SpinEdit::showValue()
{
    const QString shown = QString::number(m_value);
    if (text() != shown)
        setText(shown);
}

int SpinEdit::reservedRight() const
{
    return buttonWidth;
}

void SpinEdit::resizeEvent(QResizeEvent *event)
{
    SkinnedEdit::resizeEvent(event);
    SkinOption option;
    initSkinOption(option, skinState());
    const QRect content = option.contentRect();
    const int half = content.height() / 2;
    m_up->setGeometry(content.right() + 1 - buttonWidth, content.top(), buttonWidth, half);
    m_down->setGeometry(content.right() + 1 - buttonWidth, content.top() + half, buttonWidth,
        content.height() - half);
}

void SpinEdit::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) {
        stepBy(event->key() == Qt::Key_Up ? 1 : -1);
        return;
    }
    SkinnedEdit::keyPressEvent(event);
}

void SpinEdit::wheelEvent(QWheelEvent *event)
{
    // Fine-grained wheels send parts of a notch; whole notches step.
    m_wheelRest += event->angleDelta().y();
    const int steps = m_wheelRest / wheelNotch;
    m_wheelRest -= steps * wheelNotch;
    if (steps != 0)
        stepBy(steps);
    event->accept();
}

// The arrow keys reach the editor first when it has the keyboard.
bool SpinEdit::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == lineEdit() && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            stepBy(key == Qt::Key_Up ? 1 : -1);
            return true;
        }
    }
    return SkinnedEdit::eventFilter(watched, event);
}

} // namespace Controls
