#pragma once

#include <QPixmap>
#include <QWidget>

namespace Controls {

/// A picture: drawn at its top-left corner, blended by its alpha over what lies behind it, and
/// sized to the picture when asked.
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

    QPixmap picture() const { return m_picture; }
    void setPicture(const QPixmap &picture);
    /// The file (or resource) the picture was read from; empty when it was given as a picture.
    QString pictureFile() const { return m_pictureFile; }
    /// Reads the picture from `file` with the skin library's decoders (BMP, JPEG, PNG); a file
    /// that cannot be read or decoded leaves no picture.
    void setPictureFile(const QString &file);
    /// On: the control takes the picture's size.
    bool autoSize() const { return m_autoSize; }
    void setAutoSize(bool on);
    int pictureWidth() const { return m_picture.width(); }
    int pictureHeight() const { return m_picture.height(); }
    QSize sizeHint() const override { return m_picture.size(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_picture;
    QString m_pictureFile;
    bool m_autoSize = false;
};

} // namespace Controls
