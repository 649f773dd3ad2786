// The SMTP transport as a module the program loads when it first sends.
#include "mail/smtp_transport.h"

#include <QtGlobal>

extern "C" Q_DECL_EXPORT mensor::MailTransport* MensorMailTransport()
{
    // Set up once, on first use, and kept to the end of the process.
    static mensor::MailLibrary library;
    static mensor::CurlMailTransport transport;
    return &transport;
}
