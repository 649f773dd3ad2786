#pragma once

#include "mail/mail_transport.h"

#include <QLibrary>
#include <QStringList>
#include <memory>
#include <mutex>

namespace mensor {

// The file name of the SMTP module, without folder.
QString MailModuleFileName();

// Where the SMTP module may lie for a program in `programFolder`: beside it
// (a build or a portable copy), then in the library folder of an installation.
QStringList MailModuleCandidates(const QString& programFolder);

// The SMTP transport, loaded from its own module on the first submission:
// linking its network and TLS libraries into the program would lengthen every
// start for the few runs that send mail. Loading is safe from any thread.
class ModuleMailTransport : public MailTransport
{
public:
    explicit ModuleMailTransport(QStringList candidates);
    ~ModuleMailTransport() override;

    MailOutcome submit(const MailAccount& account, const MailSubmission& submission,
                       MailProgress& progress) override;

private:
    void load();

    QStringList m_candidates;
    std::once_flag m_loaded;
    std::unique_ptr<QLibrary> m_library;
    MailTransport* m_transport = nullptr; // lives in the module, as long as the process
    QString m_problem;
};

} // namespace mensor
