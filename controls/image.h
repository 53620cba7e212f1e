#pragma once

#include <QPixmap>
#include <QWidget>

namespace Controls {

/// A picture: drawn at its top-left corner, blended by its alpha over what lies behind it, and
/// sized to the picture when asked. A picture named by file is read when it is first needed, so
/// one on a page not yet shown costs nothing but its size, and for the screen's density (see
/// readPictureFile()).
class Image : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QPixmap picture READ picture WRITE setPicture)
    Q_PROPERTY(QString pictureFile READ pictureFile WRITE setPictureFile)
    Q_PROPERTY(bool autoSize READ autoSize WRITE setAutoSize)
    Q_PROPERTY(int pictureWidth READ pictureWidth)
    Q_PROPERTY(int pictureHeight READ pictureHeight)

public:
    explicit Image(QWidget *parent = nullptr);
    ~Image() override;
    Q_DISABLE_COPY(Image)

    /// The picture; one named by file is read now if it has not been yet.
    QPixmap picture() const;
    void setPicture(const QPixmap &picture);
    /// The file (or resource path) the picture is read from; empty when it was set directly.
    QString pictureFile() const { return m_file; }
    void setPictureFile(const QString &file);
    /// True once the picture is in memory.
    bool isPictureLoaded() const { return m_file.isEmpty() || m_loaded; }
    /// On: the control takes the picture's size.
    bool autoSize() const { return m_autoSize; }
    void setAutoSize(bool on);
    /// The picture's size; for a file not yet read, from its header.
    QSize pictureSize() const;
    int pictureWidth() const { return pictureSize().width(); }
    int pictureHeight() const { return pictureSize().height(); }
    QSize sizeHint() const override { return pictureSize(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_file;
    QSize m_fileSize;
    mutable QPixmap m_picture;
    mutable bool m_loaded = false;
    mutable qreal m_loadedRatio = 1;
    bool m_autoSize = false;
};

} // namespace Controls
