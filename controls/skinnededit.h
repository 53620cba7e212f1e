#pragma once

#include "skinnedwidget.h"

class QLineEdit;

namespace Controls {

class Label;

/// Base of everything typed into (edit, currency, combo and spin edits): Qt's line editing
/// hosted over the control's section, with no background of its own and the skin's text and
/// selection colours. Keyboard, clipboard, undo, selection and input methods are the hosted
/// editor's own. The section lights up (hot) under the pointer and while the editor has the
/// keyboard. A bound label, when given, stands at its left in the parent.
class SkinnedEdit : public SkinnedWidget
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged USER true)
    Q_PROPERTY(bool readOnly READ isReadOnly WRITE setReadOnly)
    Q_PROPERTY(int maxLength READ maxLength WRITE setMaxLength)
    Q_PROPERTY(Qt::Alignment alignment READ alignment WRITE setAlignment)
    Q_PROPERTY(QString boundLabel READ boundLabel WRITE setBoundLabel)
    Q_PROPERTY(int boundLabelIndent READ boundLabelIndent WRITE setBoundLabelIndent)

public:
    explicit SkinnedEdit(QWidget *parent = nullptr);
    ~SkinnedEdit() override;
    Q_DISABLE_COPY(SkinnedEdit)

    /// The hosted editor.
    QLineEdit *lineEdit() const { return m_editor; }
    QString text() const;
    void setText(const QString &text);
    bool isReadOnly() const;
    void setReadOnly(bool on);
    int maxLength() const;
    void setMaxLength(int length);
    Qt::Alignment alignment() const;
    void setAlignment(Qt::Alignment alignment);
    QSize sizeHint() const override;
    /// Caption of the label bound at the edit's left; empty for none.
    QString boundLabel() const;
    void setBoundLabel(const QString &caption);
    /// Extra room between the bound label and the edit.
    int boundLabelIndent() const { return m_boundLabelIndent; }
    void setBoundLabelIndent(int px);
    /// The bound label, or nullptr when there is none.
    Label *boundLabelWidget() const;

Q_SIGNALS:
    void textChanged(const QString &text);
    /// The user changed the text (not setText()).
    void textEdited(const QString &text);
    void returnPressed();
    /// Enter was pressed or the editor lost the keyboard.
    void editingFinished();

protected:
    /// Where the editor goes: inside the section's borders, a pixel in from them, less
    /// reservedRight() at the right end for a button.
    virtual QRect editorRect(const SkinOption &option) const;
    /// Width kept free at the right end (the combo and spin edits' buttons); none here.
    virtual int reservedRight() const { return 0; }
    /// Places the editor and gives it the skin's colours; call when what editorRect() reads
    /// changes.
    void updateEditor();

    void skinLookChanged() override;
    void paintStyled(QPainter &painter, Skin::State state) const override;
    QMargins styledBorders() const override;
    /// Adds read-only and the hosted editor's keyboard.
    void initStyleOption(QStyleOption &option) const override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

private:
    void updateSkinState();
    void applyColors();
    void forward(QEvent *event);
    void placeBoundLabel();

    QLineEdit *m_editor = nullptr;
    QPointer<Label> m_boundLabel;
    int m_boundLabelIndent = 0;
    bool m_forwarding = false;
};

} // namespace Controls
