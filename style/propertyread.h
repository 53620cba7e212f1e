#pragma once

#include <QVariant>

class QObject;

namespace Style {

/// `object`'s property `name`, declared or dynamic, as QObject::property() reads it; invalid
/// for a null object or an absent property. The style reads its settings from the controls on
/// every paint, so a declared property's index is looked up once per class instead of by
/// comparing `name` with every property of the class and its bases on each read.
QVariant readProperty(const QObject *object, const char *name);

} // namespace Style
