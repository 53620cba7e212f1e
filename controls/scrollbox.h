#pragma once

#include <QScrollArea>

namespace Controls {

/// A scroll area drawn from its skin section: the skin's scroll bars appear at the right and
/// bottom when the contents (the widget the layout puts in it) do not fit, inside a border of
/// `borderWidth`. It scrolls by the bars, the wheel and, on a touch screen, by dragging the
/// contents with a finger, kinetically.
class ScrollBox : public QScrollArea
{
    Q_OBJECT
    Q_PROPERTY(QString skinSection READ skinSection WRITE setSkinSection)
    Q_PROPERTY(bool horizontalTracking READ horizontalTracking WRITE setHorizontalTracking)
    Q_PROPERTY(bool verticalTracking READ verticalTracking WRITE setVerticalTracking)
    Q_PROPERTY(bool horizontalScrollBarEnabled READ horizontalScrollBarEnabled WRITE
            setHorizontalScrollBarEnabled)
    Q_PROPERTY(int borderWidth READ borderWidth WRITE setBorderWidth)

public:
    explicit ScrollBox(QWidget *parent = nullptr);
    ~ScrollBox() override;
    Q_DISABLE_COPY(ScrollBox)

    QString skinSection() const { return m_section; }
    void setSkinSection(const QString &section);
    /// On: the contents follow the slider while it is dragged; off: when it is let go.
    bool horizontalTracking() const;
    void setHorizontalTracking(bool on);
    bool verticalTracking() const;
    void setVerticalTracking(bool on);
    /// Off: never scrolls across and shows no horizontal bar.
    bool horizontalScrollBarEnabled() const;
    void setHorizontalScrollBarEnabled(bool on);
    /// Room kept free inside the box's edges.
    int borderWidth() const { return m_borderWidth; }
    void setBorderWidth(int px);

    /// How far the contents are scrolled.
    QPoint scrollPosition() const;
    /// The farthest they can be scrolled.
    QPoint maximumScroll() const;
    /// Where the contents are seen: inside the border, less the bars shown.
    QRect viewportRect() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    QString m_section;
    int m_borderWidth = 0;
};

} // namespace Controls
