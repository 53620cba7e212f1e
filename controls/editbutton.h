#pragma once

#include <QToolButton>

namespace Controls {

/// The button at an edit's right end (a combo or currency edit's drop-down): the "UPDOWNBTN"
/// section with an arrow; it never takes the keyboard.
class EditButton : public QToolButton
{
    Q_OBJECT
    Q_PROPERTY(QString skinSection READ skinSection)

public:
    explicit EditButton(QWidget *parent = nullptr);
    ~EditButton() override;
    Q_DISABLE_COPY(EditButton)

    QString skinSection() const { return QStringLiteral("UPDOWNBTN"); }
};

} // namespace Controls
