/*
 * Adjusts environment variables before the GUI starts. It makes a private runtime folder when
 * XDG_RUNTIME_DIR is unset. It also checks that the session bus answers the first step of its
 * authentication; when it does not, or there is no bus, DBUS_SESSION_BUS_ADDRESS is pointed at a
 * path with no listener. The runtime folder comes first, because the bus lookup falls back to a
 * socket inside it.
 */
#include "app/environment.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>

#include <cstdio>

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace App {

namespace {

// A bus that has not answered the greeting by then is taken for no bus at all.
constexpr int busAnswerMs = 300;
// /dev/null is not a socket, so nothing can answer at this address.
constexpr char deadBusAddress[] = "unix:path=/dev/null";

void ensureRuntimeDirectory()
{
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        return;
    // For example, a temp path of /tmp and uid 1000 give /tmp/runtime-1000. mkdir's result is
    // ignored, because the folder may already exist.
    const QByteArray path
        = QDir::tempPath().toLocal8Bit() + "/runtime-" + QByteArray::number(uint(getuid()));
    ::mkdir(path.constData(), 0700);
    struct stat info
    {
    };
    // lstat does not follow a symlink. The folder is used only if it is a real directory owned by
    // this user with mode exactly 0700; otherwise the variable stays unset.
    if (::lstat(path.constData(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == getuid()
        && (info.st_mode & 0777) == 0700)
        qputenv("XDG_RUNTIME_DIR", path);
}

// The socket of a "unix:path=" or "unix:abstract=" bus address (its first entry); an empty
// address (a socket path is empty) for other transports.
sockaddr_un socketOf(const QByteArray &address, socklen_t &length)
{
    sockaddr_un socket {};
    socket.sun_family = AF_UNIX;
    length = 0;
    // Of several addresses separated by semicolons, only the first is tried.
    const QByteArray first = address.split(';').constFirst();
    if (!first.startsWith("unix:"))
        return socket;
    // The five characters of "unix:" are skipped. Keys other than path and abstract, such as guid,
    // are passed over.
    for (const QByteArray &pair : first.mid(5).split(',')) {
        const bool abstract = pair.startsWith("abstract=");
        if (!abstract && !pair.startsWith("path="))
            continue;
        const QByteArray name = pair.mid(pair.indexOf('=') + 1);
        // An abstract name begins with a NUL byte, so the name is copied one byte in.
        const qsizetype offset = abstract ? 1 : 0;
        if (name.isEmpty() || name.size() + offset >= qsizetype(sizeof(socket.sun_path)))
            return socket;
        std::copy(name.cbegin(), name.cend(), socket.sun_path + offset);
        // A path counts its closing NUL and an abstract name does not. For example, the
        // 18-character path "/run/user/1000/bus" gives offsetof(sun_path) + 19.
        length = socklen_t(
            offsetof(sockaddr_un, sun_path) + offset + name.size() + (abstract ? 0 : 1));
    }
    return socket;
}

// True when a bus listens at `address` and answers the greeting of the bus protocol.
bool busAnswers(const QByteArray &address)
{
    socklen_t length = 0;
    const sockaddr_un target = socketOf(address, length);
    // A transport with no unix socket cannot be probed here, so it is assumed to answer and the
    // address is left alone.
    if (length == 0)
        return true;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return false;
    bool answers = false;
    if (::connect(fd, reinterpret_cast<const sockaddr *>(&target), length) == 0) {
        // The EXTERNAL mechanism takes the uid as decimal text, hex-encoded. The leading NUL byte
        // is the credentials byte that starts the protocol.
        const QByteArray uid = QByteArray::number(uint(getuid())).toHex();
        const QByteArray hello = QByteArray(1, '\0') + "AUTH EXTERNAL " + uid + "\r\n";
        pollfd wait { fd, POLLIN, 0 };
        char reply[64];
        // Any reply within busAnswerMs counts as an answer; its content is not checked.
        answers = ::write(fd, hello.constData(), size_t(hello.size())) == hello.size()
            && ::poll(&wait, 1, busAnswerMs) == 1 && ::read(fd, reply, sizeof reply) > 0;
    }
    ::close(fd);
    return answers;
}

void ensureAnsweringBus()
{
    QByteArray address = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    if (address.isEmpty()) {
        const QByteArray runtimeBus = qgetenv("XDG_RUNTIME_DIR") + "/bus";
        struct stat info
        {
        };
        // Only a socket file at XDG_RUNTIME_DIR/bus is taken as a bus.
        if (::stat(runtimeBus.constData(), &info) == 0 && S_ISSOCK(info.st_mode))
            address = "unix:path=" + runtimeBus;
    }
    if (!address.isEmpty() && busAnswers(address))
        return;
    if (!address.isEmpty())
        std::fprintf(stderr,
            "tamo: the session bus at %s does not answer; assistive "
            "technologies cannot reach the window\n",
            address.constData());
    // This is also reached when no address was found at all, so the accessibility bridge never
    // starts a bus of its own.
    qputenv("DBUS_SESSION_BUS_ADDRESS", deadBusAddress);
}

} // namespace

void prepareEnvironment()
{
    ensureRuntimeDirectory();
    ensureAnsweringBus();
}

} // namespace App
