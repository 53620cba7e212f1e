#pragma once

#include <QAccessible>
#include <QAccessibleInterface>
#include <QList>

namespace Controls {

/// A part of a control that is no widget (a tab, a calendar day, a caption button): no object,
/// no children and a text that is only read. Subclasses say what it is, where and in what state.
class AccessibleLeaf : public QAccessibleInterface
{
public:
    QObject *object() const override { return nullptr; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString &) override { }
};

/// The leaves a control's interface holds: registered with Qt as they are first asked for, and
/// deleted with their holder.
class AccessibleLeaves
{
public:
    AccessibleLeaves() = default;
    ~AccessibleLeaves()
    {
        for (const QAccessible::Id id : std::as_const(m_ids))
            QAccessible::deleteAccessibleInterface(id);
    }
    Q_DISABLE_COPY(AccessibleLeaves)

    /// Leaf `index`; `make(i)` makes it and every leaf before it not made yet.
    template <typename Make> QAccessibleInterface *at(int index, Make make)
    {
        while (m_ids.size() <= index)
            m_ids.append(QAccessible::registerAccessibleInterface(make(int(m_ids.size()))));
        return QAccessible::accessibleInterface(m_ids.at(index));
    }

    /// The index of `leaf` among the leaves made; -1 when it is none of them.
    int indexOf(const QAccessibleInterface *leaf) const
    {
        for (qsizetype i = 0; i < m_ids.size(); ++i) {
            if (QAccessible::accessibleInterface(m_ids.at(i)) == leaf)
                return int(i);
        }
        return -1;
    }

private:
    QList<QAccessible::Id> m_ids;
};

} // namespace Controls
