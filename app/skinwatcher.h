#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>

namespace Style {
class SkinManager;
}

namespace App {

/// Activates a skin file again whenever it changes, so a skin maker sees an edit in the running
/// window within a second. A file that is broken for a moment (half written) keeps the last good
/// skin on screen; why it was refused goes to standard error.
class SkinWatcher : public QObject
{
    Q_OBJECT
public:
    SkinWatcher(Style::SkinManager *manager, const QString &path, QObject *parent = nullptr);
    ~SkinWatcher() override;
    Q_DISABLE_COPY(SkinWatcher)

Q_SIGNALS:
    /// The file was read again: `error` is empty when its skin is now active.
    void reloaded(const QString &error);

private:
    void watch();
    void reload();

    Style::SkinManager *m_manager;
    QString m_path;
    QFileSystemWatcher m_watcher;
    QTimer m_settle;
};

} // namespace App
