#pragma once

#include "skin/skinstate.h"

#include <QHash>
#include <QImage>
#include <QObject>

#include <functional>
#include <optional>

class QPainter;
class QWidget;

namespace Style {

/// The style's fades between a part's section states, keyed by widget and part: when the state
/// a part is drawn in changes, its picture blends from what was shown to the new state's
/// picture over the section's FADINGITERATIONS display frames (ticks of AnimationClock). A
/// change during a fade starts from the blend shown at that moment, so it never jumps.
class StateAnimations : public QObject
{
    Q_OBJECT
public:
    explicit StateAnimations(QObject *parent = nullptr);
    ~StateAnimations() override;
    Q_DISABLE_COPY(StateAnimations)

    /// Draws `widget`'s part `part` in `rect` of `painter` in `state`: at once when nothing
    /// fades, else the blend of the moment. `render` draws the part in a state onto a painter
    /// whose origin is the part's top-left corner; `steps` is the section's fade length (0 or 1:
    /// no fade).
    void draw(QPainter &painter, const QWidget *widget, quintptr part, const QRect &rect,
        Skin::State state, int steps, const std::function<void(QPainter &, Skin::State)> &render);
    /// True while some part of `widget` fades.
    bool isFading(const QWidget *widget) const;
    /// The state `widget`'s whole (part 0) was last drawn in, or is fading to; nothing when it
    /// has not been drawn.
    std::optional<Skin::State> drawnState(const QWidget *widget) const;
    /// Forgets `widget`: it is gone or no longer drawn by the style.
    void forget(const QWidget *widget);
    /// Forgets a widget that is being destroyed.
    void forgetObject(QObject *object);

private:
    struct Part
    {
        Skin::State state = Skin::State::Normal;
        QImage from;
        QImage shown;
        int step = 0;
        int steps = 0;
    };
    struct Key
    {
        const QWidget *widget;
        quintptr part;
        bool operator==(const Key &) const = default;
    };
    friend size_t qHash(const Key &key, size_t seed) noexcept
    {
        return qHashMulti(seed, key.widget, key.part);
    }

    void onTick();
    void stop(Part &part);

    QHash<Key, Part> m_parts;
    QHash<const QWidget *, Skin::State> m_drawn;
    int m_fading = 0;
};

} // namespace Style
