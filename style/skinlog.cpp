#include "skinlog.h"

namespace Style {

Q_LOGGING_CATEGORY(lcSkin, "tamo.skin")

} // namespace Style
