#include "app/platform_choice.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QStringList>

#ifdef Q_OS_UNIX
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#endif

namespace mensor {

PlatformChoice ChoosePlatform(const PlatformFacts& facts)
{
    if (facts.userChose)
        return {};
    if (facts.xDisplayReachable)
        return {QStringLiteral("xcb"), {}};
    if (facts.waylandReachable && facts.waylandPlugin)
        return {QStringLiteral("wayland"), {}};
    QString error = QStringLiteral(
        "Mensor needs an X11 display or a Wayland session with the Qt Wayland plugin (Debian "
        "package qt6-wayland)");
    if (facts.waylandReachable)
        error += QStringLiteral(": this Wayland session has no X display, and the plugin is "
                                "not installed.");
    else
        error += QStringLiteral(": neither DISPLAY nor WAYLAND_DISPLAY names one that answers.");
    return {{}, error};
}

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
#endif

// ":0", ":0.0", "unix:1": a local server, tried on its socket. A display on
// another host ("host:0") is left to Qt to reach.
bool XDisplayReachable(const QByteArray& display)
{
    if (display.isEmpty())
        return false;
#ifdef Q_OS_UNIX
    QByteArray local = display;
    if (local.startsWith("unix:"))
        local = local.mid(4);
    if (!local.startsWith(':'))
        return true;
    const QByteArray number = local.mid(1).split('.').front();
    const QByteArray socket = "/tmp/.X11-unix/X" + number;
    return SocketAnswers(socket) || SocketAnswers(socket, true);
#else
    return true;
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

bool WaylandPluginInstalled()
{
    QStringList folders = QString::fromLocal8Bit(qgetenv("QT_PLUGIN_PATH"))
                              .split(QDir::listSeparator(), Qt::SkipEmptyParts);
    folders << QLibraryInfo::path(QLibraryInfo::PluginsPath);
    for (const QString& folder : std::as_const(folders)) {
        if (!QDir(folder + QStringLiteral("/platforms"))
                 .entryList({QStringLiteral("*qwayland*")}, QDir::Files)
                 .isEmpty())
            return true;
    }
    return false;
}

} // namespace

PlatformFacts ProbePlatformFacts()
{
    PlatformFacts facts;
    facts.userChose = !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
    if (facts.userChose)
        return facts;
    facts.xDisplayReachable = XDisplayReachable(qgetenv("DISPLAY"));
    if (facts.xDisplayReachable)
        return facts; // the rest cannot change the choice
    facts.waylandReachable =
        WaylandReachable(qgetenv("WAYLAND_DISPLAY"), qgetenv("XDG_RUNTIME_DIR"));
    facts.waylandPlugin = WaylandPluginInstalled();
    return facts;
}

} // namespace mensor
