#pragma once

#include <QSpinBox>

namespace Controls {

/// A spin box of a whole number drawn from its skin section ("EDIT" unless the layout names
/// another), with the skin's up and down buttons. Equal bounds mean no bound at all, as the
/// layouts give them.
class SpinEdit : public QSpinBox
{
    Q_OBJECT
    Q_PROPERTY(QString skinSection READ skinSection WRITE setSkinSection)
    Q_PROPERTY(int fontPixelSize READ fontPixelSize WRITE setFontPixelSize)
    // Read, the bounds are those the box keeps (what assistive technology reads as its range);
    // minimum() and maximum() give them as the layout does.
    Q_PROPERTY(int minimum READ keptMinimum WRITE setMinimum)
    Q_PROPERTY(int maximum READ keptMaximum WRITE setMaximum)

public:
    explicit SpinEdit(QWidget *parent = nullptr);
    ~SpinEdit() override;
    Q_DISABLE_COPY(SpinEdit)

    QString skinSection() const { return m_section; }
    void setSkinSection(const QString &section);
    int fontPixelSize() const;
    void setFontPixelSize(int px);
    /// The lower bound as the layout gives it.
    int minimum() const { return m_minimum; }
    void setMinimum(int minimum);
    /// The upper bound as the layout gives it.
    int maximum() const { return m_maximum; }
    void setMaximum(int maximum);
    /// The bounds the box keeps.
    int keptMinimum() const { return QSpinBox::minimum(); }
    int keptMaximum() const { return QSpinBox::maximum(); }

private:
    void applyRange();

    QString m_section = QStringLiteral("EDIT");
    int m_minimum = 0;
    int m_maximum = 0;
};

} // namespace Controls
