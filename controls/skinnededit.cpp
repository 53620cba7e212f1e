#include "skinnededit.h"

#include "label.h"
#include "style/skinmanager.h"

#include "skin/skindata.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QStyleOptionFrame>

namespace Controls {

namespace {

// The section whose colours the skin gives to selected text.
constexpr char selectionSection[] = "SELECTION";
constexpr int textInset = 1;
constexpr int boundLabelGap = 6;

} // namespace

SkinnedEdit::SkinnedEdit(QWidget *parent)
    : SkinnedWidget(parent)
    , m_editor(new QLineEdit(this))
{
    setAttribute(Qt::WA_Hover);
    setAttribute(Qt::WA_InputMethodEnabled);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::IBeamCursor);
    m_editor->setFrame(false);
    m_editor->setAutoFillBackground(false);
    m_editor->installEventFilter(this);
    setFocusProxy(m_editor);
    connect(m_editor, &QLineEdit::textChanged, this, &SkinnedEdit::textChanged);
    connect(m_editor, &QLineEdit::textEdited, this, &SkinnedEdit::textEdited);
    connect(m_editor, &QLineEdit::returnPressed, this, &SkinnedEdit::returnPressed);
    connect(m_editor, &QLineEdit::editingFinished, this, &SkinnedEdit::editingFinished);
    updateEditor();
}

// The bound label lives in the parent, so it goes when the edit goes.
SkinnedEdit::~SkinnedEdit()
{
    delete m_boundLabel;
}

QString SkinnedEdit::text() const
{
    return m_editor->text();
}

void SkinnedEdit::setText(const QString &text)
{
    m_editor->setText(text);
}

bool SkinnedEdit::isReadOnly() const
{
    return m_editor->isReadOnly();
}

void SkinnedEdit::setReadOnly(bool on)
{
    m_editor->setReadOnly(on);
}

int SkinnedEdit::maxLength() const
{
    return m_editor->maxLength();
}

void SkinnedEdit::setMaxLength(int length)
{
    m_editor->setMaxLength(length);
}

Qt::Alignment SkinnedEdit::alignment() const
{
    return m_editor->alignment();
}

void SkinnedEdit::setAlignment(Qt::Alignment alignment)
{
    m_editor->setAlignment(alignment);
}

QString SkinnedEdit::boundLabel() const
{
    return m_boundLabel ? m_boundLabel->text() : QString();
}

Label *SkinnedEdit::boundLabelWidget() const
{
    return m_boundLabel;
}

void SkinnedEdit::setBoundLabel(const QString &caption)
{
    if (caption == boundLabel())
        return;
    if (caption.isEmpty()) {
        delete m_boundLabel;
        return;
    }
    if (!m_boundLabel) {
        m_boundLabel = new Label(parentWidget());
        m_boundLabel->setObjectName(objectName() + QStringLiteral("BoundLabel"));
        m_boundLabel->setVisible(isVisibleTo(parentWidget()));
    }
    m_boundLabel->setText(caption);
    // The label names the edit for a screen reader, as it does for the eye.
    setAccessibleName(caption);
    m_editor->setAccessibleName(caption);
    placeBoundLabel();
}

void SkinnedEdit::setBoundLabelIndent(int px)
{
    if (px == m_boundLabelIndent)
        return;
    m_boundLabelIndent = px;
    placeBoundLabel();
}

// Right-aligned against the edit, centred on it vertically.
void SkinnedEdit::placeBoundLabel()
{
    if (!m_boundLabel)
        return;
    const QSize size = m_boundLabel->sizeHint();
    m_boundLabel->setGeometry(x() - boundLabelGap - m_boundLabelIndent - size.width(),
        y() + (height() - size.height()) / 2, size.width(), size.height());
}

QSize SkinnedEdit::sizeHint() const
{
    SkinOption option;
    initSkinOption(option, skinState());
    const QFontMetrics metrics(font());
    const QMargins &b = option.borders;
    return { metrics.horizontalAdvance(QLatin1Char('x')) * 17 + b.left() + b.right() + 2 * textInset
            + reservedRight(),
        metrics.height() + b.top() + b.bottom() + 2 * textInset };
}

QRect SkinnedEdit::editorRect(const SkinOption &option) const
{
    QRect area = option.contentRect().adjusted(textInset, 0, -textInset, 0);
    area.setRight(area.right() - reservedRight());
    return area;
}

void SkinnedEdit::updateEditor()
{
    SkinOption option;
    initSkinOption(option, skinState());
    m_editor->setGeometry(editorRect(option));
    placeBoundLabel();
    m_editor->setFont(font());
    applyColors();
}

void SkinnedEdit::paintStyled(QPainter &painter, Skin::State) const
{
    QStyleOptionFrame option;
    initStyleOption(option);
    option.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this);
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, this);
}

QMargins SkinnedEdit::styledBorders() const
{
    QStyleOptionFrame option;
    initStyleOption(option);
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this);
    return { frame, frame, frame, frame };
}

void SkinnedEdit::initStyleOption(QStyleOption &option) const
{
    SkinnedWidget::initStyleOption(option);
    option.state.setFlag(QStyle::State_HasFocus, m_editor->hasFocus());
    option.state.setFlag(QStyle::State_ReadOnly, m_editor->isReadOnly());
}

void SkinnedEdit::applyColors()
{
    // From the control's palette each time, so a skin's selection colours go with the skin.
    QPalette palette = this->palette();
    // The section shows through: the editor paints text, cursor and selection only.
    palette.setBrush(QPalette::Base, Qt::transparent);
    palette.setBrush(QPalette::Window, Qt::transparent);
    // An edit's text is its own colour unless its section names one: inherited light captions
    // would vanish on a white field.
    const QColor own = sectionFontColor(skinState());
    const QColor text
        = own.isValid() ? own : this->palette().color(QPalette::Active, QPalette::Text);
    for (const auto group : { QPalette::Active, QPalette::Inactive })
        palette.setColor(group, QPalette::Text, text);
    const Skin::SkinData *skin = manager() ? manager()->skin() : nullptr;
    if (const int index = skin ? skin->indexOf(selectionSection) : -1; index >= 0) {
        const Skin::SkinSection &selection = skin->section(index);
        palette.setColor(QPalette::Highlight, QColor::fromRgb(selection.normal.color));
        if (selection.options.find("FONTCOLOR"))
            palette.setColor(
                QPalette::HighlightedText, QColor::fromRgb(selection.normal.fontColor));
    }
    m_editor->setPalette(palette);
}

void SkinnedEdit::updateSkinState()
{
    Skin::ControlState control;
    control.enabled = isEnabled();
    control.hovered = underMouse();
    control.focused = m_editor->hasFocus();
    control.focusShowsHot = true;
    const Skin::State before = skinState();
    setSkinState(control.drawn());
    if (skinState() != before)
        applyColors();
    // The style's frame shows the keyboard apart from hover, which one state cannot tell.
    if (!isSkinned())
        invalidatePicture();
}

bool SkinnedEdit::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::HoverEnter:
    case QEvent::HoverLeave:
        updateSkinState();
        break;
    default:
        break;
    }
    return SkinnedWidget::event(event);
}

bool SkinnedEdit::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_editor
        && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        updateSkinState();
    // A key the editor ignores (Enter after returnPressed()) would come up to this control and
    // be sent to the editor a second time; going through forward() it passes once.
    if (watched == m_editor && !m_forwarding
        && (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)) {
        forward(event);
        return true;
    }
    return SkinnedWidget::eventFilter(watched, event);
}

void SkinnedEdit::skinLookChanged()
{
    updateEditor();
}

void SkinnedEdit::resizeEvent(QResizeEvent *event)
{
    SkinnedWidget::resizeEvent(event);
    updateEditor();
}

void SkinnedEdit::moveEvent(QMoveEvent *event)
{
    SkinnedWidget::moveEvent(event);
    placeBoundLabel();
}

void SkinnedEdit::showEvent(QShowEvent *event)
{
    SkinnedWidget::showEvent(event);
    if (m_boundLabel)
        m_boundLabel->show();
}

void SkinnedEdit::hideEvent(QHideEvent *event)
{
    SkinnedWidget::hideEvent(event);
    // Hidden with its page, the label goes with the page anyway; hidden on its own, it goes too.
    if (m_boundLabel && !isVisibleTo(parentWidget()))
        m_boundLabel->hide();
}

void SkinnedEdit::changeEvent(QEvent *event)
{
    SkinnedWidget::changeEvent(event);
    switch (event->type()) {
    case QEvent::ParentChange:
        if (m_boundLabel) {
            m_boundLabel->setParent(parentWidget());
            m_boundLabel->setVisible(isVisibleTo(parentWidget()));
        }
        placeBoundLabel();
        updateEditor();
        break;
    case QEvent::FontChange:
    case QEvent::PaletteChange:
        updateEditor();
        break;
    case QEvent::EnabledChange:
        updateSkinState();
        break;
    default:
        break;
    }
}

// Keys and input-method text sent to the control itself (by a scanner's driver, a test or the
// scene inspector) belong to the editor. What the editor does not take comes back up through
// this control on its way to the parents; it is let through then, and not sent up twice.
void SkinnedEdit::forward(QEvent *event)
{
    if (m_forwarding) {
        event->ignore();
        return;
    }
    m_forwarding = true;
    QCoreApplication::sendEvent(m_editor, event);
    m_forwarding = false;
    event->accept();
}

void SkinnedEdit::keyPressEvent(QKeyEvent *event)
{
    forward(event);
}

void SkinnedEdit::keyReleaseEvent(QKeyEvent *event)
{
    forward(event);
}

void SkinnedEdit::inputMethodEvent(QInputMethodEvent *event)
{
    forward(event);
}

QVariant SkinnedEdit::inputMethodQuery(Qt::InputMethodQuery query) const
{
    return m_editor->inputMethodQuery(query);
}

} // namespace Controls
