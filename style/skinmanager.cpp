/*
 * Owns the active skin and its section painter and switches between skins. activate picks a skin
 * by name from the internal list, and activateFile reads and verifies one from disk. Both replace
 * the skin through install, which drops the old painter first, clears the reported failures, and
 * builds a new painter sized by the optimizing priority. The first manager constructed becomes the
 * default. skinChanged is emitted when a skin is installed or removed.
 */
#include "skinmanager.h"

#include "skinlog.h"
#include "skinpreloader.h"

#include "skin/sectionpainter.h"
#include "skin/skindata.h"
#include "skin/skinfile.h"
#include "skin/skinverifier.h"

#include <QPointer>

namespace Style {

namespace {

// A skin that start-up began reading on a worker thread is taken from there.
Skin::Result<Skin::SkinData> readSkin(const QByteArray &data)
{
    // A preloaded result for the same bytes is used instead of parsing them again.
    if (auto preloaded = SkinPreloader::take(data))
        return std::move(*preloaded);
    return Skin::SkinData::fromContainerBytes(data);
}

// QPointer clears itself when that manager is destroyed, and the next manager constructed then
// becomes the default.
QPointer<SkinManager> s_default;

qint64 painterCacheBytes(SkinManager::OptimizingPriority priority)
{
    // The Memory priority gives the painter's cache 8 MiB; any other priority gives it 48 MiB.
    return priority == SkinManager::Memory ? 8 * 1024 * 1024 : 48 * 1024 * 1024;
}
} // namespace

SkinManager::SkinManager(QObject *parent)
    : QObject(parent)
{
    if (!s_default)
        s_default = this;
}

SkinManager::~SkinManager() = default;

SkinManager *SkinManager::defaultManager()
{
    return s_default;
}

void SkinManager::setSkinName(const QString &name)
{
    if (name == m_skinName)
        return;
    m_skinName = name;
    activate();
}

void SkinManager::setInternalSkins(const QList<InternalSkin> &skins)
{
    m_internalSkins = skins;
    // Clearing the active name stops activate from skipping work, so the same name is read again
    // from the new list.
    m_activeName.clear();
    activate();
}

void SkinManager::setOptimizingPriority(OptimizingPriority priority)
{
    if (priority == m_optimizingPriority)
        return;
    m_optimizingPriority = priority;
    // Only the painter is rebuilt, with the new cache size; the skin stays and no signal is
    // emitted.
    if (m_skin)
        m_painter = std::make_unique<Skin::SectionPainter>(*m_skin, painterCacheBytes(priority));
}

void SkinManager::reportPaintFailure(const QString &section, const QString &failure)
{
    const QString line = QStringLiteral("[%1] %2").arg(section, failure);
    // Each section-and-failure pair is logged only once per installed skin, because install clears
    // the set.
    if (m_reportedFailures.contains(line))
        return;
    m_reportedFailures.insert(line);
    const QString source = m_activeFile.isEmpty() ? m_activeName : m_activeFile;
    qCWarning(lcSkin).noquote() << source + QStringLiteral(": cannot draw") << line;
}

bool SkinManager::activateFile(const QString &path, const Skin::SectionDemands &demands)
{
    m_lastWarnings.clear();
    auto bytes = Skin::readContainerFile(path);
    // A file that cannot be read gives its own error unchanged; bytes that fail to parse get the
    // path put in front.
    auto read = bytes ? Skin::SkinData::fromContainerBytes(*bytes)
                      : Skin::Result<Skin::SkinData>(Skin::Error { bytes.error() });
    if (!read) {
        m_lastError = bytes ? QStringLiteral("%1: %2").arg(path, read.error()) : read.error();
        return false;
    }
    const QList<Skin::SkinProblem> problems = Skin::verifySkin(*read, demands);
    // A refusal returns before install, so the skin active until now stays active.
    if (const Skin::SkinProblem *refusal = Skin::firstRefusal(problems)) {
        m_lastError = QStringLiteral("%1: %2").arg(path, refusal->message);
        return false;
    }
    // Problems short of a refusal are kept as warnings, and the skin is installed anyway.
    for (const Skin::SkinProblem &problem : problems)
        m_lastWarnings.append(problem.message);
    install(std::make_unique<Skin::SkinData>(std::move(read).value()));
    m_activeName.clear();
    m_activeFile = path;
    m_lastError.clear();
    Q_EMIT skinChanged();
    return true;
}

void SkinManager::install(std::unique_ptr<Skin::SkinData> skin)
{
    m_painter.reset();
    m_reportedFailures.clear();
    m_skin = std::move(skin);
    if (m_skin)
        m_painter = std::make_unique<Skin::SectionPainter>(
            *m_skin, painterCacheBytes(m_optimizingPriority));
}

void SkinManager::activate()
{
    // The call is skipped when the requested name is already active. It is also skipped when the
    // name is empty and a skin from a file is active, since that path clears the active name; the
    // file's skin then stays.
    if (m_skin && m_activeName == m_skinName)
        return;
    const auto found = std::find_if(m_internalSkins.cbegin(), m_internalSkins.cend(),
        [this](const InternalSkin &skin) { return skin.name == m_skinName; });
    const bool hadSkin = m_skin != nullptr;
    // The old skin is dropped before the new one is looked up, so a failed lookup or read leaves
    // no skin active.
    install(nullptr);
    m_activeName.clear();
    m_activeFile.clear();
    if (found == m_internalSkins.cend()) {
        // An empty name is not an error; it simply leaves no skin.
        m_lastError = m_skinName.isEmpty()
            ? QString()
            : QStringLiteral("no internal skin named \"%1\"").arg(m_skinName);
    } else if (auto read = readSkin(found->data); !read) {
        m_lastError = QStringLiteral("skin \"%1\": %2").arg(m_skinName, read.error());
    } else {
        install(std::make_unique<Skin::SkinData>(std::move(read).value()));
        m_activeName = m_skinName;
        m_lastError.clear();
    }
    // Layouts name the skin before its bytes arrive; only a miss among given skins is a fault.
    if (!m_lastError.isEmpty() && !m_internalSkins.isEmpty())
        qCWarning(lcSkin).noquote() << "cannot activate" << m_lastError;
    // Going from no skin to no skin emits nothing.
    if (hadSkin || m_skin)
        Q_EMIT skinChanged();
}

} // namespace Style
