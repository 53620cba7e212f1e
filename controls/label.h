#pragma once

#include <QLabel>

namespace Controls {

/// A transparent text label in the skin's text colour, or in a colour of its own. It sizes itself
/// to its text (once it is shown) unless told to keep its size.
class Label : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)
    Q_PROPERTY(bool autoSize READ autoSize WRITE setAutoSize)
    Q_PROPERTY(QColor fontColor READ fontColor WRITE setFontColor)
    Q_PROPERTY(QColor color READ color WRITE setColor)
    Q_PROPERTY(int fontPixelSize READ fontPixelSize WRITE setFontPixelSize)

public:
    explicit Label(QWidget *parent = nullptr);
    ~Label() override;
    Q_DISABLE_COPY(Label)

    /// On: the label takes its text's size, its top-left corner staying where it is; a label
    /// that wraps words keeps its width.
    bool autoSize() const { return m_autoSize; }
    void setAutoSize(bool on);
    /// The text colour; invalid (the default) takes the skin's.
    QColor fontColor() const { return m_fontColor; }
    void setFontColor(const QColor &color);
    /// The colour behind the text, which a transparent label does not paint.
    QColor color() const { return m_color; }
    void setColor(const QColor &color) { m_color = color; }
    int fontPixelSize() const;
    void setFontPixelSize(int px);
    /// The text's size; a label that wraps words keeps its width and grows downwards.
    QSize sizeHint() const override;

public Q_SLOTS:
    /// Shows `text`, taking its size when autoSize is on.
    void setText(const QString &text);

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void fitToText();

    bool m_autoSize = true;
    bool m_fitPending = false;
    QColor m_fontColor;
    QColor m_color;
};

} // namespace Controls
