#pragma once

#include <QAccessibleInterface>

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

} // namespace Controls
