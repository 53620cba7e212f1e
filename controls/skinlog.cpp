#include "skinlog.h"

namespace Controls {

Q_LOGGING_CATEGORY(lcSkin, "tamo.skin")

} // namespace Controls
