#include "propertyread.h"

#include <QHash>
#include <QMetaProperty>
#include <QObject>

namespace Style {

QVariant readProperty(const QObject *object, const char *name)
{
    if (!object)
        return {};
    // Painting happens in the GUI thread alone.
    static QHash<std::pair<const QMetaObject *, QByteArray>, int> indexes;
    const QMetaObject *meta = object->metaObject();
    const auto found = indexes.constFind({ meta, QByteArray::fromRawData(name, qstrlen(name)) });
    const int index = found != indexes.constEnd()
        ? *found
        : *indexes.insert({ meta, QByteArray(name) }, meta->indexOfProperty(name));
    if (index >= 0)
        return meta->property(index).read(object);
    // Not declared by the class: a dynamic property, when the object has one by that name.
    return object->dynamicPropertyNames().contains(name) ? object->property(name) : QVariant();
}

} // namespace Style
