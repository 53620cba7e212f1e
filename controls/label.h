#pragma once

#include "skinnedwidget.h"

namespace Controls {

/// A transparent text label in the skin's text colour, or in a colour of its own. It sizes
/// itself to its text (once it is shown) unless told to keep its size, and wraps words when
/// asked.
class Label : public SkinnedWidget
{
    Q_OBJECT
    Q_PROPERTY(QString caption READ caption WRITE setCaption)
    Q_PROPERTY(Qt::Alignment alignment READ alignment WRITE setAlignment)
    Q_PROPERTY(bool wordWrap READ wordWrap WRITE setWordWrap)
    Q_PROPERTY(bool autoSize READ autoSize WRITE setAutoSize)
    Q_PROPERTY(QColor color READ color WRITE setColor)

public:
    explicit Label(QWidget *parent = nullptr);
    ~Label() override;
    Q_DISABLE_COPY(Label)

    QString caption() const { return m_caption; }
    void setCaption(const QString &caption);
    Qt::Alignment alignment() const { return m_alignment; }
    void setAlignment(Qt::Alignment alignment);
    bool wordWrap() const { return m_wordWrap; }
    void setWordWrap(bool on);
    /// On: the label takes its text's size, its top-left corner staying where it is.
    bool autoSize() const { return m_autoSize; }
    void setAutoSize(bool on);
    /// The text colour; invalid (the default) takes the skin's.
    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    QSize sizeHint() const override;

protected:
    bool hasContent() const override { return !m_caption.isEmpty(); }
    void paintContent(QPainter &painter, Skin::State state) const override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    int textFlags() const;
    void fitToText();

    QString m_caption;
    Qt::Alignment m_alignment = Qt::AlignLeft | Qt::AlignTop;
    bool m_wordWrap = false;
    bool m_autoSize = true;
    bool m_fitPending = false;
    QColor m_color;
};

} // namespace Controls
