#pragma once

// The local mail server of smtp_server.py with a throwaway certificate
// authority, for the tests that send over a real connection.
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <memory>
#ifdef Q_OS_WIN
// With windows.h, and before it as the tests' own sockets need.
#include <winsock2.h>
#endif

namespace mensor::mail_testing {

// The server and openssl are the host's programs: on Windows those of the
// Linux host under Wine, which hands the paths between its two sides.
#ifdef Q_OS_WIN
template <typename Function> Function WineFunction(const char* name)
{
    return reinterpret_cast<Function>(
        reinterpret_cast<void*>(::GetProcAddress(::GetModuleHandleW(L"kernel32"), name)));
}

// Whether this Windows is Wine.
inline bool UnderWine()
{
    return ::GetProcAddress(::GetModuleHandleW(L"ntdll"), "wine_get_version") != nullptr;
}

// The host's name of a file of ours; empty where there is no Wine.
inline QString HostPath(const QString& path)
{
    using ToHost = char*(CDECL*)(const wchar_t*);
    const auto toHost = WineFunction<ToHost>("wine_get_unix_file_name");
    if (!toHost)
        return {};
    char* name = toHost(reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(path).utf16()));
    const QString hostPath = QString::fromUtf8(name);
    ::HeapFree(::GetProcessHeap(), 0, name);
    return hostPath;
}

// The host's program `hostPath` as we can start it; empty where there is no Wine.
inline QString HostProgram(const char* hostPath)
{
    using FromHost = wchar_t*(CDECL*)(const char*);
    const auto fromHost = WineFunction<FromHost>("wine_get_dos_file_name");
    wchar_t* name = fromHost ? fromHost(hostPath) : nullptr;
    if (!name)
        return {};
    const QString path = QDir::fromNativeSeparators(QString::fromWCharArray(name));
    ::HeapFree(::GetProcessHeap(), 0, name);
    return QFile::exists(path) ? path : QString();
}
#else
inline QString HostPath(const QString& path)
{
    return path;
}

inline QString HostProgram(const char* hostPath)
{
    return QFile::exists(QString::fromUtf8(hostPath)) ? QString::fromUtf8(hostPath) : QString();
}
#endif

// The account the test server takes.
// The loopback server's name. libcurl's Schannel (7.88) matches a certificate
// only against its DNS names, not its IP addresses: on Windows by name.
#ifdef Q_OS_WIN
inline const QString kServerHost = QStringLiteral("localhost");
#else
inline const QString kServerHost = QStringLiteral("127.0.0.1");
#endif
inline const QString kUser = QStringLiteral("mensor-account");
inline const QString kPassword = QStringLiteral("Pa55-w0rd for the test");

// Runs a tool to its end; the error, or nothing when it succeeded.
inline QString Run(const QString& program, const QStringList& arguments, const QString& folder)
{
    QProcess process;
    process.setWorkingDirectory(folder);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished(5000);
        return program + QStringLiteral(" did not finish");
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return program + u' ' + arguments.join(u' ') + QStringLiteral(" failed: ") +
               QString::fromLocal8Bit(process.readAll());
    return {};
}

// A throwaway authority and the server certificates the cases need, made once
// per run with the openssl command.
struct Certificates
{
    QTemporaryDir folder;
    QString root; // where they are: `folder`, or one made beforehand
    QString error;
    QString path(const QString& name) const { return QDir(root).filePath(name); }
};

inline const Certificates& TestCertificates()
{
    static const std::unique_ptr<Certificates> made = [] {
        auto certificates = std::make_unique<Certificates>();
#ifdef Q_OS_WIN
        // Wine starts the host's openssl but cannot wait for it: the run's
        // certificates are made beforehand (tests/cross/win64/mail_certificates.sh).
        certificates->root = HostProgram(MENSOR_MAIL_CERTIFICATES "/.complete");
        if (certificates->root.isEmpty())
            certificates->error = QStringLiteral(MENSOR_MAIL_CERTIFICATES) +
                                  QStringLiteral(" has no certificates (mail_certificates.sh)");
        certificates->root = QFileInfo(certificates->root).path();
        return certificates;
#endif
        certificates->root = certificates->folder.path();
#ifdef Q_OS_WIN
        const QString openssl = HostProgram("/usr/bin/openssl");
#else
        const QString openssl = QStandardPaths::findExecutable(QStringLiteral("openssl"));
#endif
        if (openssl.isEmpty()) {
            certificates->error =
                QStringLiteral("the openssl command is missing (package openssl)");
            return certificates;
        }
        if (!certificates->folder.isValid()) {
            certificates->error = QStringLiteral("no temporary folder");
            return certificates;
        }
        const QString folder = certificates->folder.path();
        QFile config(certificates->path(QStringLiteral("openssl.cnf")));
        if (!config.open(QIODevice::WriteOnly)) {
            certificates->error = QStringLiteral("cannot write openssl.cnf");
            return certificates;
        }
        config.write("[req]\n"
                     "distinguished_name = dn\n"
                     "prompt = no\n"
                     "[dn]\n"
                     "CN = unused\n"
                     "[authority]\n"
                     "basicConstraints = critical,CA:TRUE\n"
                     "keyUsage = critical,keyCertSign,cRLSign\n"
                     "subjectKeyIdentifier = hash\n"
                     "[localhost]\n"
                     "basicConstraints = CA:FALSE\n"
                     "extendedKeyUsage = serverAuth\n"
                     "subjectAltName = DNS:localhost,IP:127.0.0.1\n"
                     "[elsewhere]\n"
                     "basicConstraints = CA:FALSE\n"
                     "extendedKeyUsage = serverAuth\n"
                     "subjectAltName = DNS:mail.elsewhere.test\n");
        config.close();
        const QStringList newKey = {
            QStringLiteral("-newkey"),    QStringLiteral("ec"),
            QStringLiteral("-pkeyopt"),   QStringLiteral("ec_paramgen_curve:prime256v1"),
            QStringLiteral("-nodes"),     QStringLiteral("-config"),
            QStringLiteral("openssl.cnf")};
        const auto selfSigned = [&](const QString& name, const QString& section,
                                    const QString& subject) {
            return Run(openssl,
                       QStringList{QStringLiteral("req"), QStringLiteral("-x509")} + newKey +
                           QStringList{QStringLiteral("-extensions"), section,
                                       QStringLiteral("-days"), QStringLiteral("2"),
                                       QStringLiteral("-subj"), subject, QStringLiteral("-keyout"),
                                       name + QStringLiteral(".key"), QStringLiteral("-out"),
                                       name + QStringLiteral(".pem")},
                       folder);
        };
        const auto signedByAuthority = [&](const QString& name, const QString& section,
                                           const QString& subject) {
            QString error =
                Run(openssl,
                    QStringList{QStringLiteral("req"), QStringLiteral("-new")} + newKey +
                        QStringList{QStringLiteral("-subj"), subject, QStringLiteral("-keyout"),
                                    name + QStringLiteral(".key"), QStringLiteral("-out"),
                                    name + QStringLiteral(".csr")},
                    folder);
            if (error.isEmpty()) {
                error = Run(openssl,
                            {QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"),
                             name + QStringLiteral(".csr"), QStringLiteral("-CA"),
                             QStringLiteral("authority.pem"), QStringLiteral("-CAkey"),
                             QStringLiteral("authority.key"), QStringLiteral("-set_serial"),
                             QString::number(qHash(name)), QStringLiteral("-days"),
                             QStringLiteral("2"), QStringLiteral("-extfile"),
                             QStringLiteral("openssl.cnf"), QStringLiteral("-extensions"), section,
                             QStringLiteral("-out"), name + QStringLiteral(".pem")},
                            folder);
            }
            return error;
        };
        for (const QString& error :
             {selfSigned(QStringLiteral("authority"), QStringLiteral("authority"),
                         QStringLiteral("/CN=Mensor test authority")),
              signedByAuthority(QStringLiteral("localhost"), QStringLiteral("localhost"),
                                QStringLiteral("/CN=localhost")),
              signedByAuthority(QStringLiteral("elsewhere"), QStringLiteral("elsewhere"),
                                QStringLiteral("/CN=mail.elsewhere.test")),
              selfSigned(QStringLiteral("untrusted"), QStringLiteral("localhost"),
                         QStringLiteral("/CN=localhost"))}) {
            if (!error.isEmpty() && certificates->error.isEmpty())
                certificates->error = error;
        }
        return certificates;
    }();
    return *made;
}

// The Python mail server of smtp_server.py, on a port of its own choice.
class TestServer
{
public:
    ~TestServer()
    {
        // A server under Wine ends once this is gone.
        QFile::remove(m_folder.filePath(QStringLiteral("alive")));
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.closeWriteChannel(); // the server ends when its input closes
        if (!m_process.waitForFinished(5000)) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

    // More arguments of smtp_server.py, such as "--security tls".
    QStringList options;

    // The error, or nothing once the server listens.
    QString start(const QString& mode, const QString& certificate = QStringLiteral("localhost"),
                  const QString& password = kPassword)
    {
        const Certificates& certificates = TestCertificates();
        if (!certificates.error.isEmpty())
            return QStringLiteral("test certificates: ") + certificates.error;
        if (!m_folder.isValid())
            return QStringLiteral("no temporary folder");
        const QString python = HostProgram("/usr/bin/python3");
        if (python.isEmpty())
            return QStringLiteral("/usr/bin/python3 is missing (package python3)");
        const QStringList arguments = {
            QStringLiteral(MENSOR_SMTP_SERVER),
            QStringLiteral("--mode"),
            mode,
            QStringLiteral("--cert"),
            HostPath(certificates.path(certificate + QStringLiteral(".pem"))),
            QStringLiteral("--key"),
            HostPath(certificates.path(certificate + QStringLiteral(".key"))),
            QStringLiteral("--record"),
            HostPath(recordPath()),
            QStringLiteral("--user"),
            kUser,
            QStringLiteral("--password"),
            password,
            QStringLiteral("--lifetime"),
            QStringLiteral("120")};
#ifdef Q_OS_WIN
        // Wine connects no streams to a host program and cannot wait for it:
        // the server names its port in a file and lives while another exists.
        const QString portFile = m_folder.filePath(QStringLiteral("port"));
        const QString aliveFile = m_folder.filePath(QStringLiteral("alive"));
        if (QFile alive(aliveFile); !alive.open(QIODevice::WriteOnly))
            return QStringLiteral("cannot write ") + aliveFile;
        if (!QProcess::startDetached(
                python, arguments + options +
                            QStringList{QStringLiteral("--port-file"), HostPath(portFile),
                                        QStringLiteral("--while-exists"), HostPath(aliveFile)}))
            return QStringLiteral("cannot start the test mail server");
        const QDeadlineTimer started(20000);
        while (!QFile::exists(portFile) && !started.hasExpired())
            QThread::msleep(50);
        QFile port(portFile);
        if (!port.open(QIODevice::ReadOnly))
            return QStringLiteral("the test mail server did not start (is python3-aiosmtpd "
                                  "installed?)");
        const QByteArray portLine = port.readAll().trimmed();
        bool portRead = false;
        m_port = portLine.startsWith("PORT ") ? portLine.mid(5).toInt(&portRead) : 0;
        if (!portRead || m_port <= 0)
            return QStringLiteral("unexpected port file of the test mail server: ") +
                   QString::fromLatin1(portLine);
        return {};
#endif
        m_process.start(python, arguments + options);
        if (!m_process.waitForStarted(10000))
            return QStringLiteral("cannot start the test mail server: ") + m_process.errorString();
        const QDeadlineTimer deadline(20000);
        while (!m_process.canReadLine()) {
            if (m_process.state() == QProcess::NotRunning || deadline.hasExpired() ||
                !m_process.waitForReadyRead(int(std::max<qint64>(1, deadline.remainingTime())))) {
                if (m_process.state() != QProcess::NotRunning)
                    m_process.kill();
                m_process.waitForFinished(5000);
                return QStringLiteral("the test mail server did not start (is python3-aiosmtpd "
                                      "installed?): ") +
                       QString::fromLocal8Bit(m_process.readAllStandardError());
            }
        }
        const QByteArray line = m_process.readLine().trimmed();
        bool ok = false;
        m_port = line.startsWith("PORT ") ? line.mid(5).toInt(&ok) : 0;
        if (!ok || m_port <= 0)
            return QStringLiteral("unexpected first line from the test mail server: ") +
                   QString::fromLatin1(line);
        return {};
    }

    int port() const
    {
        return m_port;
    }

    // What the server has seen so far, one object per command or message.
    QList<QJsonObject> records() const
    {
        QList<QJsonObject> records;
        QFile file(recordPath());
        if (!file.open(QIODevice::ReadOnly))
            return records;
        for (const QByteArray& line : file.readAll().split('\n')) {
            if (!line.trimmed().isEmpty())
                records.append(QJsonDocument::fromJson(line).object());
        }
        return records;
    }

    QList<QJsonObject> messages() const
    {
        return withEvent(QStringLiteral("message"));
    }

    QStringList verbs() const
    {
        QStringList verbs;
        for (const QJsonObject& command : withEvent(QStringLiteral("command")))
            verbs.append(command.value(QStringLiteral("verb")).toString());
        return verbs;
    }

    // Verbs the server read before the connection was encrypted.
    QStringList verbsInClear() const
    {
        QStringList verbs;
        for (const QJsonObject& command : withEvent(QStringLiteral("command"))) {
            if (!command.value(QStringLiteral("tls")).toBool())
                verbs.append(command.value(QStringLiteral("verb")).toString());
        }
        return verbs;
    }

private:
    QString recordPath() const
    {
        return m_folder.filePath(QStringLiteral("record.jsonl"));
    }

    QList<QJsonObject> withEvent(const QString& event) const
    {
        QList<QJsonObject> found;
        for (const QJsonObject& record : records()) {
            if (record.value(QStringLiteral("event")).toString() == event)
                found.append(record);
        }
        return found;
    }

    QTemporaryDir m_folder;
    QProcess m_process;
    int m_port = 0;
};

// The child run of the test of the oldest TLS version, started by main when
// its arguments begin with "--submit-once".
int SubmitOnce(const QStringList& arguments);

// A message as the server received it.
inline QByteArray Content(const QJsonObject& message)
{
    return QByteArray::fromBase64(message.value(QStringLiteral("content")).toString().toLatin1());
}

// The value of a header of a received message, or "(missing)".
inline QByteArray HeaderValue(const QByteArray& message, const QByteArray& name)
{
    const QByteArray head = QByteArray("\r\n") + message.left(message.indexOf("\r\n\r\n") + 2);
    const QByteArray start = "\r\n" + name + ": ";
    const qsizetype at = head.indexOf(start);
    if (at < 0)
        return QByteArrayLiteral("(missing)");
    const qsizetype from = at + start.size();
    return head.mid(from, head.indexOf("\r\n", from) - from);
}

} // namespace mensor::mail_testing
