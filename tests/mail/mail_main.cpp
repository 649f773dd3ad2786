#include "mail/smtp_transport.h"
#include "tests/mail/test_mail_server.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

// The mail library is set up once for the whole run, as the program does, so
// its global state is released again before the leak check at exit.
int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    QCoreApplication application(argc, argv);
    const mensor::MailLibrary mailLibrary;
    const QStringList arguments = application.arguments();
    if (arguments.value(1) == u"--submit-once")
        return mensor::mail_testing::SubmitOnce(arguments.mid(2));
    return RUN_ALL_TESTS();
}
