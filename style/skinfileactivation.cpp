/*
 * Activates a skin file through the manager and reports the result on standard error. A refusal
 * prints the manager's last error with the given note. A success with warnings prints only the
 * first warning, plus a count of the rest.
 */
#include "skinfileactivation.h"

#include "skinmanager.h"

#include <cstdio>

namespace Style {

bool activateSkinFile(SkinManager *manager, const QString &path,
    const Skin::SectionDemands &demands, const char *refused)
{
    if (!manager->activateFile(path, demands)) {
        std::fprintf(stderr, "tamo: %s (%s)\n", qPrintable(manager->lastError()), refused);
        return false;
    }
    const QStringList warnings = manager->lastWarnings();
    if (!warnings.isEmpty()) {
        // Example: three warnings print the first one, followed by "; 2 more such fault(s)…".
        const QString more = warnings.size() == 1
            ? QString()
            : QStringLiteral("; %1 more such fault(s), listed by skintool verify")
                  .arg(QString::number(warnings.size() - 1));
        std::fprintf(stderr, "tamo: %s: %s (left undrawn%s)\n", qPrintable(path),
            qPrintable(warnings.constFirst()), qPrintable(more));
    }
    return true;
}

} // namespace Style
