// The facts the choice of the window system rests on, probed before any Qt
// window system exists.
#include "app/platform_choice.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibrary>
#include <QLibraryInfo>
#include <QPluginLoader>

#ifdef Q_OS_UNIX
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>
#endif

namespace mensor {

namespace {

#ifdef Q_OS_UNIX
// Whether a local stream socket accepts a connection; `abstract` names one
// in Linux's abstract namespace.
bool SocketAnswers(const QByteArray& path, bool abstract = false)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const qsizetype offset = abstract ? 1 : 0;
    if (path.isEmpty() || path.size() + offset >= qsizetype(sizeof address.sun_path))
        return false;
    std::memcpy(address.sun_path + offset, path.constData(), size_t(path.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    const socklen_t length = socklen_t(offsetof(sockaddr_un, sun_path) + offset + path.size());
    const bool answers = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), length) == 0;
    ::close(fd);
    return answers;
}

// ":0", ":0.0", "unix:1": a local server whose socket takes connections.
bool LocalXSocketAnswers(QByteArray display)
{
    if (display.startsWith("unix:"))
        display = display.mid(4);
    if (!display.startsWith(':'))
        return false;
    const QByteArray socket = "/tmp/.X11-unix/X" + display.mid(1).split('.').front();
    return SocketAnswers(socket) || SocketAnswers(socket, true);
}

// What libxcb writes to standard error meanwhile: a refusing server's
// reason, which belongs in the program's one line, not beside it.
class StandardErrorCatch
{
public:
    StandardErrorCatch()
    {
        std::fflush(stderr);
        if (::pipe2(m_pipe, O_CLOEXEC | O_NONBLOCK) != 0)
            return;
        m_saved = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
        if (m_saved >= 0)
            ::dup2(m_pipe[1], STDERR_FILENO);
    }
    ~StandardErrorCatch() { take(); }
    QByteArray take()
    {
        QByteArray caught;
        if (m_saved >= 0) {
            ::dup2(m_saved, STDERR_FILENO);
            ::close(m_saved);
            m_saved = -1;
        }
        if (m_pipe[1] >= 0) {
            ::close(m_pipe[1]);
            m_pipe[1] = -1;
            char buffer[512];
            for (ssize_t got; (got = ::read(m_pipe[0], buffer, sizeof buffer)) > 0;)
                caught.append(buffer, got);
            ::close(m_pipe[0]);
        }
        return caught;
    }

private:
    int m_pipe[2] = {-1, -1};
    int m_saved = -1;
};
#endif

// A real connection, authorization included: a server that answers may
// still refuse a program without its key (a wrong XAUTHORITY after su or
// sudo), and Qt aborts on that refusal.
XAnswer ProbeX(const QByteArray& display, QString& reason)
{
    if (display.isEmpty())
        return XAnswer::Unset;
#ifdef Q_OS_UNIX
    StandardErrorCatch catcher;
    xcb_connection_t* connection = xcb_connect(display.constData(), nullptr);
    const bool failed = xcb_connection_has_error(connection) != 0;
    xcb_disconnect(connection);
    reason = QString::fromLocal8Bit(catcher.take()).simplified();
    if (!failed)
        return XAnswer::Accepted;
    return LocalXSocketAnswers(display) ? XAnswer::Refused : XAnswer::Silent;
#else
    return XAnswer::Accepted;
#endif
}

bool WaylandReachable(const QByteArray& name, const QByteArray& runtimeFolder)
{
    if (name.isEmpty())
        return false;
#ifdef Q_OS_UNIX
    const QByteArray path = name.startsWith('/') ? name : runtimeFolder + '/' + name;
    return SocketAnswers(path);
#else
    return true;
#endif
}

// The keys Qt would find its platform plugins by, read from the plugins'
// metadata without loading them, in the folders Qt searches.
QStringList PlatformPluginKeys()
{
    QStringList folders;
    if (const QString own = qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH"); !own.isEmpty())
        folders << own;
    const QStringList pluginPaths =
        qEnvironmentVariable("QT_PLUGIN_PATH").split(QDir::listSeparator(), Qt::SkipEmptyParts);
    for (const QString& path : pluginPaths)
        folders << path + QStringLiteral("/platforms");
    folders << QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms");
    QStringList keys;
    for (const QString& folder : std::as_const(folders)) {
        const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files);
        for (const QFileInfo& file : files) {
            if (!QLibrary::isLibrary(file.fileName()))
                continue;
            const QJsonObject metaData = QPluginLoader(file.absoluteFilePath())
                                             .metaData()
                                             .value(QLatin1String("MetaData"))
                                             .toObject();
            const QJsonArray fileKeys = metaData.value(QLatin1String("Keys")).toArray();
            for (const QJsonValue& key : fileKeys)
                keys << key.toString().toLower();
        }
    }
    keys.removeDuplicates();
    keys.sort();
    return keys;
}

} // namespace

PlatformFacts ProbePlatformFacts()
{
    PlatformFacts facts;
    facts.requested = qEnvironmentVariable("QT_QPA_PLATFORM");
    facts.xDisplay = qEnvironmentVariable("DISPLAY");
    facts.x = ProbeX(facts.xDisplay.toLocal8Bit(), facts.xReason);
    facts.waylandReachable =
        WaylandReachable(qgetenv("WAYLAND_DISPLAY"), qgetenv("XDG_RUNTIME_DIR"));
    // Reading the plugins costs milliseconds of every start on X11, where
    // the choice does not need them.
    if (!facts.requested.isEmpty() || facts.x != XAnswer::Accepted)
        facts.plugins = PlatformPluginKeys();
    return facts;
}

} // namespace mensor
