#include "mail/mail_module.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace mensor {

namespace {

using TransportEntry = MailTransport* (*)();

} // namespace

QString MailModuleFileName()
{
#if defined(Q_OS_WIN)
    return QStringLiteral("mensor2-smtp.dll");
#else
    return QStringLiteral("libmensor2-smtp.so");
#endif
}

QStringList MailModuleCandidates(const QString& programFolder)
{
    const QDir folder(programFolder);
    return {folder.filePath(MailModuleFileName()),
            folder.filePath(QStringLiteral(MENSOR_MODULE_FOLDER "/") + MailModuleFileName())};
}

ModuleMailTransport::ModuleMailTransport(QStringList candidates)
    : m_candidates(std::move(candidates))
{}

// The module stays loaded to the end: its transport may still be in use.
ModuleMailTransport::~ModuleMailTransport() = default;

void ModuleMailTransport::load()
{
    for (const QString& path : std::as_const(m_candidates)) {
        if (!QFileInfo(path).isFile())
            continue;
        auto library = std::make_unique<QLibrary>(path);
        const auto entry =
            reinterpret_cast<TransportEntry>(library->resolve("MensorMailTransport"));
        if (!entry) {
            //: %1 is the module's file, %2 the system's reason.
            m_problem = QCoreApplication::translate("MailModule",
                                                    "The mail component %1 cannot be used: %2")
                            .arg(QDir::toNativeSeparators(path), library->errorString());
            continue;
        }
        m_transport = entry();
        m_library = std::move(library);
        return;
    }
    if (m_problem.isEmpty())
        //: %1 is the module's file name.
        m_problem =
            QCoreApplication::translate("MailModule", "The mail component %1 is missing from this "
                                                      "installation, so no mail can be sent.")
                .arg(MailModuleFileName());
}

MailOutcome ModuleMailTransport::submit(const MailAccount& account,
                                        const MailSubmission& submission, MailProgress& progress)
{
    std::call_once(m_loaded, &ModuleMailTransport::load, this);
    if (!m_transport)
        return {MailOutcome::Kind::Failed, m_problem};
    return m_transport->submit(account, submission, progress);
}

} // namespace mensor
