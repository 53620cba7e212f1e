#include "comboedit.h"

#include "editbutton.h"

namespace Controls {

namespace {

constexpr int buttonWidth = 15;

} // namespace

ComboEdit::ComboEdit(QWidget *parent)
    : SkinnedEdit(parent)
    , m_button(new EditButton(EditButton::Down, this))
{
    connect(m_button, &SkinnedButton::clicked, this, &ComboEdit::buttonClicked);
    updateEditor();
}

ComboEdit::~ComboEdit() = default;

int ComboEdit::reservedRight() const
{
    return buttonWidth;
}

void ComboEdit::resizeEvent(QResizeEvent *event)
{
    SkinnedEdit::resizeEvent(event);
    SkinOption option;
    initSkinOption(option, skinState());
    const QRect content = option.contentRect();
    m_button->setGeometry(
        content.right() + 1 - buttonWidth, content.top(), buttonWidth, content.height());
}

} // namespace Controls
