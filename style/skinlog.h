#pragma once

#include <QLoggingCategory>

namespace Style {

/// "tamo.skin": what the skinning layer could not do (a skin that failed to activate).
Q_DECLARE_LOGGING_CATEGORY(lcSkin)

} // namespace Style
