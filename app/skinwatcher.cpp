#include "app/skinwatcher.h"

#include "app/skinfileloader.h"

#include "style/skinmanager.h"

#include <QFileInfo>

namespace App {

namespace {

// Writers save in bursts (truncate, write, rename); the file is read once they are done.
constexpr int settleMs = 150;

} // namespace

SkinWatcher::SkinWatcher(Style::SkinManager *manager, const QString &path, QObject *parent)
    : QObject(parent)
    , m_manager(manager)
    , m_path(QFileInfo(path).absoluteFilePath())
{
    m_settle.setSingleShot(true);
    m_settle.setInterval(settleMs);
    connect(&m_settle, &QTimer::timeout, this, &SkinWatcher::reload);
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, &m_settle, qOverload<>(&QTimer::start));
    // A file replaced by a rename is a new file: the folder's change brings it back into view.
    connect(
        &m_watcher, &QFileSystemWatcher::directoryChanged, &m_settle, qOverload<>(&QTimer::start));
    watch();
}

SkinWatcher::~SkinWatcher() = default;

void SkinWatcher::watch()
{
    m_watcher.addPath(QFileInfo(m_path).absolutePath());
    if (QFileInfo::exists(m_path) && !m_watcher.files().contains(m_path))
        m_watcher.addPath(m_path);
}

void SkinWatcher::reload()
{
    watch();
    const bool loaded = loadSkinFile(m_manager, m_path, RefusedSkin::LastGoodSkinStays);
    Q_EMIT reloaded(loaded ? QString() : m_manager->lastError());
}

} // namespace App
