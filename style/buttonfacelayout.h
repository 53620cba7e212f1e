#pragma once

#include <QRect>

namespace Style {

/// Where a button's picture and caption go, side by side, without pixels: centred as a group,
/// or from the margin when aligned left or right; each centred vertically.
class ButtonFaceLayout
{
public:
    /// What the face holds: the picture's size (empty: none), the caption's size (empty: none),
    /// how the group is aligned, the margin at an aligned edge and the gap between the two.
    struct Face
    {
        QSize picture;
        QSize caption;
        Qt::Alignment alignment = Qt::AlignCenter;
        int margin = 4;
        int spacing = 4;
    };

    /// Lays `face` out in `area`.
    ButtonFaceLayout(const QRect &area, const Face &face);

    /// Where the picture goes; empty when there is none.
    QRect pictureRect() const { return m_picture; }
    /// Where the caption goes, as tall as the area so it centres vertically; empty when none.
    QRect captionRect() const { return m_caption; }
    /// The smallest area that shows the face with its margins on both sides.
    static QSize sizeHint(const Face &face);

private:
    QRect m_picture;
    QRect m_caption;
};

} // namespace Style
