#pragma once

#include <QFrame>

namespace Controls {

/// A pop-up window (a calculator, a drop-down list) drawn from its skin section, over the
/// section's colour where the section leaves it open. It opens under the control that calls it
/// up, or above when there is no room below, and closes on Escape or on a click outside it.
class Popup : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(QString skinSection READ skinSection WRITE setSkinSection)

public:
    explicit Popup(QWidget *parent = nullptr);
    ~Popup() override;
    Q_DISABLE_COPY(Popup)

    QString skinSection() const { return m_section; }
    void setSkinSection(const QString &section);
    /// Shows the pop-up at the place popupGeometry() gives for `anchor`, with the keyboard.
    void popup(const QWidget *anchor);

Q_SIGNALS:
    /// The pop-up closed, whatever closed it.
    void closed();

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QString m_section;
};

} // namespace Controls
