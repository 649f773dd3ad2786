/*
 * Checks how the installation file is found and how its text becomes an Installation. The first
 * half covers the search: InstallationFileInTree and InstalledInstallationFile derive a path from
 * the program's folder, and FindInstallationFile picks the first file present among the possible
 * places. The second half writes small ini texts through WrittenInstallation and compares what
 * LoadInstallation returns: the values, the defaults of absent keys, and the complaints in
 * unusableSettings and unreadableFile. Tests that need files work in temporary folders of their
 * own, so they may run in any order.
 */
#include "config/file_locations.h"
#include "config/installation.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>

using namespace mensor;

namespace {

// Creates an empty file along with its missing parent folders. The folders come first because
// opening a file does not create them; && skips the opening when they cannot be made. The file is
// closed when the local QFile goes out of scope.
bool Touch(const QString& path)
{
    QFile file(path);
    return QDir().mkpath(QFileInfo(path).absolutePath()) && file.open(QIODevice::WriteOnly);
}

} // namespace

// The program folder of an installed copy leads to the configuration folder of
// the prefix the build was configured for.
TEST(Installation, InstalledFileLiesInTheConfiguredConfigurationFolder)
{
    // The expected path is joined at compile time from adjacent string literals, so
    // MENSOR_INSTALL_CONFIG_DIR has to be defined as a quoted literal.
    EXPECT_EQ(InstalledInstallationFile(MENSOR_INSTALL_BINDIR),
              MENSOR_INSTALL_CONFIG_DIR "/xdg/Mensor2-installation.ini");
}

// A tree installed under another prefix (~/.local) and moved as a whole keeps
// its file; a way that climbs out of the prefix leads to no file of its own.
TEST(Installation, OnlyAWholeInstallTreeHasAFileUnderItsPrefix)
{
    const struct
    {
        const char* name;
        QString programFolder;
        // The bin folder relative to the prefix. It has to match whole folder names at the end of
        // programFolder: /home/me/trashbin ends in the letters "bin" but is no bin folder, and an
        // absolute value cannot be the tail of a prefix.
        QString bin;
        // The configuration folder as seen from the bin folder. From /opt/m/lib/mensor/bin,
        // ../../../etc/xdg climbs to /opt/m and gives /opt/m/etc/xdg. From /tmp/x/bin,
        // ../../etc/xdg climbs to /tmp, above the prefix /tmp/x, so that row expects no path.
        QString installation;
        QString expected;
    } cases[] = {
        {"installed under ~/.local", "/home/me/.local/bin", "bin", "../etc/xdg",
         "/home/me/.local/etc/xdg/Mensor2-installation.ini"},
        {"a deeper bin folder", "/opt/m/lib/mensor/bin", "lib/mensor/bin", "../../../etc/xdg",
         "/opt/m/etc/xdg/Mensor2-installation.ini"},
        {"a program built for /usr copied to another bin folder", "/tmp/x/bin", "bin",
         "../../etc/xdg", ""},
        {"a program built for /usr copied to a home folder", "/home/me", "bin", "../../etc/xdg",
         ""},
        {"no bin folder", "/home/me/apps", "bin", "../etc/xdg", ""},
        {"a folder that only ends like one", "/home/me/trashbin", "bin", "../etc/xdg", ""},
        {"an absolute bin folder", "/opt/m/bin", "/opt/m/bin", "../etc/xdg", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(InstallationFileInTree(c.programFolder, c.bin, c.installation), c.expected);
    }
}

// Each row leaves out the place that won the row before and keeps all later ones, so every step of
// the search order is tested against everything that ranks below it.
TEST(Installation, FileIsFoundBesideThenInTheConfigurationFoldersThenUnderThePrefix)
{
    enum Place
    {
        None,
        Beside,
        UserConfig,
        SystemConfig,
        UnderPrefix
    };
    const struct
    {
        const char* name;
        // The places that get a file before the search; found is the one whose path must come
        // back.
        std::vector<Place> present;
        Place found;
    } cases[] = {
        {"beside the program first", {Beside, UserConfig, SystemConfig, UnderPrefix}, Beside},
        {"the user's configuration before the system's",
         {UserConfig, SystemConfig, UnderPrefix},
         UserConfig},
        {"the system's configuration before the prefix", {SystemConfig, UnderPrefix}, SystemConfig},
        {"under the prefix when nowhere else", {UnderPrefix}, UnderPrefix},
        {"nowhere", {}, None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew for each row and removed at its end, so a file from an earlier row cannot be
        // found by a later one.
        QTemporaryDir root;
        // Nested this deeply so that a configured path that climbs several folders from bin still
        // ends below usr in the temporary folder.
        const QString program = root.filePath("usr/a/b/c/bin");
        // A build for /usr has its file in /etc: no tree of it can move.
        if (InstalledInstallationFile(program).isEmpty() &&
            std::ranges::find(c.present, UnderPrefix) != c.present.end())
            continue;
        const QString user = root.filePath("home/me/.config");
        const QString system = root.filePath("etc/xdg");
        ASSERT_TRUE(QDir().mkpath(program));
        // Maps a place to its file, both for creating the files and for the expected result, so
        // the two cannot drift apart. It refers to the row's local paths and must not outlive the
        // loop body.
        const auto path = [&](Place place) -> QString {
            switch (place) {
            case Beside:
                return program + "/Mensor2-installation.ini";
            case UserConfig:
                return user + "/Mensor2-installation.ini";
            case SystemConfig:
                return system + "/Mensor2-installation.ini";
            case UnderPrefix:
                return InstalledInstallationFile(program);
            case None:
                break;
            }
            // Reached for None: an empty path, which is also what the search has to return when it
            // finds nothing.
            return {};
        };
        // Checked before any file is created: if the configured path climbed out of the temporary
        // folder, Touch would write into the real file system. An empty path is let through, since
        // the rows that need this place were skipped above.
        if (!path(UnderPrefix).isEmpty()) {
            ASSERT_TRUE(path(UnderPrefix).startsWith(root.path() + "/usr/"));
        }
        for (Place place : c.present)
            ASSERT_TRUE(Touch(path(place)));
        // The folders are searched in the order of the list, so the user's folder has to stand
        // before the system's.
        EXPECT_EQ(FindInstallationFile(program, {user, system}), path(c.found));
    }
}

// A test for mere existence would stop at the folder beside the program. The search has to pass
// over it and go on to the real file in the configuration folder.
TEST(Installation, AFolderOfTheFileNameIsNoInstallationFile)
{
    QTemporaryDir root;
    const QString program = root.filePath("bin");
    ASSERT_TRUE(QDir().mkpath(program + "/Mensor2-installation.ini"));
    ASSERT_TRUE(Touch(root.filePath("config/Mensor2-installation.ini")));
    EXPECT_EQ(FindInstallationFile(program, {root.filePath("config")}),
              root.filePath("config/Mensor2-installation.ini"));
}

// A file that is there but cannot be read is told apart from a missing one.
TEST(Installation, UnreadableFileIsNamed)
{
    QTemporaryDir folder;
    const QString readable = folder.filePath("readable.ini");
    ASSERT_TRUE(Touch(readable));
    // An empty file is readable and gives no complaint; neither does a missing one, since an
    // installation file is optional.
    EXPECT_TRUE(LoadInstallation(readable).unreadableFile.isEmpty());
    EXPECT_TRUE(LoadInstallation(folder.filePath("missing.ini")).unreadableFile.isEmpty());
    // Nothing can read a folder as a file, not even the superuser.
    EXPECT_EQ(LoadInstallation(folder.path()).unreadableFile, folder.path());
}

namespace {

// An installation file with the given text, loaded.
struct WrittenInstallation
{
    // The body may use path because member initialisers run before it. The text is written without
    // QIODevice::Text, so CR LF and bytes that are not UTF-8 reach the disk unchanged. The local
    // QFile closes at the end, so the text is on disk before load() reads it.
    explicit WrittenInstallation(const QByteArray& text)
    {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(text);
    }
    // Reads the file again at each call. The object has to be alive then, because its temporary
    // folder is deleted with it.
    Installation load() const { return LoadInstallation(path); }

    // Must be declared before path: members are initialised in the order of declaration, and path
    // is built from this folder.
    QTemporaryDir folder;
    QString path = folder.filePath("Mensor2-installation.ini");
};

} // namespace

// This and the next four functions let a table row name the field it checks. A pointer to a data
// member could not reach password, user or host, which lie in the nested mail member.
QString Password(const Installation& i)
{
    return i.mail.password;
}
QString User(const Installation& i)
{
    return i.mail.user;
}
QString Host(const Installation& i)
{
    return i.mail.host;
}
QString Holder(const Installation& i)
{
    return i.donationHolder;
}
QString Maker(const Installation& i)
{
    return i.makerName;
}

// Passwords and holders' names hold what an ini reader likes to take apart.
TEST(Installation, ValuesAreReadAsWritten)
{
    // The rules the rows fix: the first equals sign ends the key, and blanks around key and value
    // go. Then one pair of surrounding quotes goes, and nothing else is interpreted. So
    // "MailPassword= a=b= " gives "a=b=", and a value of ""x"" gives "x" with its inner quotes. A
    // single quote character is both first and last, yet is no pair and stays. Semicolons and
    // hashes within a value belong to it.
    const struct
    {
        const char* name;
        // The section counts: the last row puts MailHost under Maker, where it must not set the
        // mail host.
        const char* section;
        const char* line;
        QString (*field)(const Installation&);
        QString expected;
    } rows[] = {
        {"a comma", "Mail", "MailPassword=ab,cd", Password, "ab,cd"},
        {"a comma and a blank", "Maker", "DonationHolder=Smith, John", Holder, "Smith, John"},
        {"a semicolon", "Mail", "MailUser=x;y", User, "x;y"},
        {"a semicolon after a blank", "Mail", "MailUser=x ; y", User, "x ; y"},
        {"backslashes", "Mail", R"(MailPassword=a\b\\c\n\)", Password, R"(a\b\\c\n\)"},
        {"a hash", "Mail", "MailPassword=a #b", Password, "a #b"},
        {"a leading semicolon in the value", "Mail", "MailPassword=;x", Password, ";x"},
        {"equals signs after the first", "Mail", "MailPassword= a=b= ", Password, "a=b="},
        {"outer blanks and tabs", "Mail", " \tMailHost \t= \tsmtp.example.org \t", Host,
         "smtp.example.org"},
        {"surrounding quotes keep inner blanks", "Mail", R"(MailPassword=" a;b,c ")", Password,
         " a;b,c "},
        {"only one pair of quotes goes", "Mail", R"(MailPassword=""x"")", Password, R"("x")"},
        {"quotes inside stay", "Maker", R"(MakerName=The "Best" Maker)", Maker,
         R"(The "Best" Maker)"},
        {"a lone quote stays", "Mail", R"(MailPassword="abc)", Password, R"("abc)"},
        {"a quote alone stays", "Mail", R"(MailPassword=")", Password, R"(")"},
        {"an escaped quote is no escape", "Mail", R"(MailPassword="a\"b")", Password, R"(a\"b)"},
        {"non-ASCII", "Maker", "DonationHolder=Jürgen Müller – 測量 ✓", Holder,
         QStringLiteral("Jürgen Müller – 測量 ✓")},
        {"a key in the other section", "Maker", "MailHost=smtp.example.org", Host, ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Starting from a QByteArray makes each + append bytes; two plain C strings could not be
        // added. The bytes of the non-ASCII row pass through unchanged as well.
        const WrittenInstallation file(QByteArray("[") + row.section + "]\n" + row.line + "\n");
        const Installation installation = file.load();
        EXPECT_EQ(row.field(installation), row.expected);
        // None of these values may raise a complaint. If one does, its text is printed with the
        // failure.
        EXPECT_TRUE(installation.unusableSettings.isEmpty())
            << installation.unusableSettings.join(' ').toStdString();
    }
}

TEST(Installation, CommentsSectionsAndLineEnds)
{
    // One text for the rules about lines. A key before the first section is dropped, comment signs
    // count after leading blanks, and a line without an equals sign is skipped without ending the
    // section. Blanks around and inside the brackets of a section are ignored, and CR must not end
    // up in the values. The last line has no line end and is read all the same.
    const WrittenInstallation file("; written with CR LF line ends\r\n"
                                   "MakerSite=https://outside.example.org/\r\n"
                                   "[Maker]\r\n"
                                   "  # MakerSite=https://commented.example.org/\r\n"
                                   "\t; MakerAddress=commented@example.org\r\n"
                                   "\r\n"
                                   "MakerName=Example Maker\r\n"
                                   "a line without an equals sign\r\n"
                                   "  [ Mail ]  \r\n"
                                   "MailHost=smtp.example.org\r\n"
                                   "MailHost=second.example.org\r\n"
                                   "MailUser=last line without an end");
    const Installation installation = file.load();
    EXPECT_EQ(installation.makerName, "Example Maker");
    EXPECT_EQ(installation.makerSite, "");
    EXPECT_EQ(installation.makerAddress, "");
    EXPECT_EQ(installation.mail.host, "second.example.org") << "the last of a key counts";
    EXPECT_EQ(installation.mail.user, "last line without an end");
    // The text sets no port and no waits, so these four are the defaults that the later tests rely
    // on.
    EXPECT_EQ(installation.mail.port, 587);
    EXPECT_EQ(installation.mail.connectTimeout, 20);
    EXPECT_EQ(installation.mail.replyTimeout, 30);
    EXPECT_EQ(installation.mail.totalTimeout, 110);
    EXPECT_TRUE(installation.unreadableFile.isEmpty());
    EXPECT_TRUE(installation.unusableSettings.isEmpty());

    // Some editors begin a UTF-8 file with a byte order mark.
    const WrittenInstallation marked("\xEF\xBB\xBF[Maker]\nMakerName=Example Maker\n");
    // If the mark were kept as text, the first line would not begin with a bracket, and MakerName
    // would be dropped like the key before the first section above.
    EXPECT_EQ(marked.load().makerName, "Example Maker");
}

TEST(Installation, RelativeCertificateFileLiesBesideTheInstallationFile)
{
    // The value is quoted and has a blank inside; the quotes have to go before the path is joined
    // to the folder.
    const WrittenInstallation relative("[Mail]\nMailCaFile=\"certificates/private ca.pem\"\n");
    EXPECT_EQ(relative.load().mail.caFile, relative.folder.filePath("certificates/private ca.pem"));
    // Absolute as this system understands it: "C:/" on Windows, where "/etc" is not.
    const QString absoluteFile = QDir::rootPath() + "etc/ssl/private-ca.pem";
    // Written as UTF-8 because that is how the loader decodes the file.
    const WrittenInstallation absolute(("[Mail]\nMailCaFile=" + absoluteFile + "\n").toUtf8());
    EXPECT_EQ(absolute.load().mail.caFile, absoluteFile);
#ifdef Q_OS_WIN
    // Backslashes, as Windows users write paths.
    const WrittenInstallation relativeBackslashes("[Mail]\nMailCaFile=certificates\\ca.pem\n");
    // The result has forward slashes, as filePath() builds them, so the loader has to convert the
    // backslashes.
    EXPECT_EQ(relativeBackslashes.load().mail.caFile,
              relativeBackslashes.folder.filePath("certificates/ca.pem"));
    const WrittenInstallation absoluteBackslashes("[Mail]\nMailCaFile=D:\\Mail\\ca.pem\n");
    // The drive letter makes the path absolute, so it is not joined to the folder; only its
    // separators change.
    EXPECT_EQ(absoluteBackslashes.load().mail.caFile, "D:/Mail/ca.pem");
#endif
}

// A port or wait that cannot be used is named with its file, never replaced by
// the default: a send would go to the wrong port with no hint at the typo.
TEST(Installation, UnusableNumbersAreNamedNotReplaced)
{
    // The limits are 1 to 65535 for the port, 1 to 600 seconds for connecting and for a reply, and
    // 1 to 3600 for the whole exchange. 601 and 3601 lie just outside. A comment behind the number
    // makes it unusable, because a value runs to the end of its line.
    const struct
    {
        const char* name;
        const char* line;
        // The value is repeated as it stands in the file, with quotes and trailing text, so that
        // it can be searched for there.
        QString complaint; // %1: the file
    } rows[] = {
        {"a port that is no number", "MailPort=abc",
         "MailPort=abc in %1 is not a port number"
         " from 1 to 65535."},
        {"a port too high", "MailPort=99999",
         "MailPort=99999 in %1 is not a port number from 1 "
         "to 65535."},
        {"port zero", "MailPort=0", "MailPort=0 in %1 is not a port number from 1 to 65535."},
        {"a negative port", "MailPort=-25",
         "MailPort=-25 in %1 is not a port number from 1 to "
         "65535."},
        {"a port with a comment behind", "MailPort=587 ; submission",
         "MailPort=587 ; submission in %1 is not a port number from 1 to 65535."},
        {"a quoted port as written", "MailPort=\"5x\"",
         "MailPort=\"5x\" in %1 is not a port number from 1 to 65535."},
        {"no connection wait", "MailConnectTimeout=0",
         "MailConnectTimeout=0 in %1 is not a number of seconds from 1 to 600."},
        {"a reply wait in words", "MailReplyTimeout=thirty",
         "MailReplyTimeout=thirty in %1 is not a number of seconds from 1 to 600."},
        {"a reply wait too long", "MailReplyTimeout=601",
         "MailReplyTimeout=601 in %1 is not a number of seconds from 1 to 600."},
        {"a whole exchange too long", "MailTotalTimeout=3601",
         "MailTotalTimeout=3601 in %1 is not a number of seconds from 1 to 3600."},
        {"a fraction of seconds", "MailTotalTimeout=1.5",
         "MailTotalTimeout=1.5 in %1 is not a number of seconds from 1 to 3600."},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const WrittenInstallation file(QByteArray("[Mail]\n") + row.line + "\n");
        const Installation installation = file.load();
        // Compares the whole list, so a second complaint about the same line would fail as well.
        EXPECT_EQ(installation.unusableSettings,
                  QStringList{"The setting " + row.complaint.arg(file.path)});
        // The fields keep their defaults after a complaint. A caller therefore cannot tell from
        // the numbers that a setting was refused and has to look at unusableSettings before using
        // them.
        EXPECT_EQ(installation.mail.port, 587);
        EXPECT_EQ(installation.mail.connectTimeout, 20);
        EXPECT_EQ(installation.mail.replyTimeout, 30);
        EXPECT_EQ(installation.mail.totalTimeout, 110);
    }
}

TEST(Installation, UsableMissingAndEmptyNumbers)
{
    // Values at the edges of the ranges: 1 for connecting, 600 for the reply and 3600 for the
    // whole exchange are all still allowed. The quotes around 600 are removed before the number is
    // read.
    const WrittenInstallation usable("[Mail]\nMailPort=465\nMailConnectTimeout=1\n"
                                     "MailReplyTimeout=\"600\"\nMailTotalTimeout=3600\n");
    Installation installation = usable.load();
    EXPECT_EQ(installation.mail.port, 465);
    EXPECT_EQ(installation.mail.connectTimeout, 1);
    EXPECT_EQ(installation.mail.replyTimeout, 600);
    EXPECT_EQ(installation.mail.totalTimeout, 3600);
    EXPECT_TRUE(installation.unusableSettings.isEmpty());

    // Empty means "the default", as in the sample file.
    const WrittenInstallation empty("[Mail]\nMailPort=\nMailConnectTimeout=  \n"
                                    "MailReplyTimeout=\"\"\n");
    // Blanks alone and a pair of quotes with nothing between them both count as empty, since
    // blanks and quotes are removed before the value is judged.
    installation = empty.load();
    EXPECT_EQ(installation.mail.port, 587);
    EXPECT_EQ(installation.mail.connectTimeout, 20);
    EXPECT_EQ(installation.mail.replyTimeout, 30);
    EXPECT_TRUE(installation.unusableSettings.isEmpty());
}

// Port 465 speaks TLS from the first byte (RFC 8314) and every other
// submission port STARTTLS, unless the file says otherwise; a file that names
// the way of encryption but no port gets that way's port.
TEST(Installation, MailSecurityAndPortFollowEachOther)
{
    using Security = MailAccount::Security;
    // Whichever of the two settings is given decides the other: port 465 alone gives Tls, tls
    // alone gives port 465. When both are given, both stand as written, even an unusual pair such
    // as tls on 587. An empty setting counts as not given, so "MailSecurity=tls" with "MailPort="
    // still gives 465.
    const struct
    {
        const char* name;
        // Whole lines, in either order. The rows with MailSecurity first require that the missing
        // half is worked out only after the section has been read: with tls first and port 25
        // after it, the port must end as 25 and not 465.
        const char* lines;
        Security security;
        int port;
    } rows[] = {
        {"neither port nor security", "", Security::StartTls, 587},
        {"the submission port", "MailPort=587\n", Security::StartTls, 587},
        {"the port of TLS from the first byte", "MailPort=465\n", Security::Tls, 465},
        {"empty on port 465", "MailPort=465\nMailSecurity=\n", Security::Tls, 465},
        {"tls without a port", "MailSecurity=tls\n", Security::Tls, 465},
        {"tls with an empty port", "MailSecurity=tls\nMailPort=\n", Security::Tls, 465},
        {"starttls without a port", "MailSecurity=starttls\n", Security::StartTls, 587},
        {"tls on another port", "MailPort=2465\nMailSecurity=tls\n", Security::Tls, 2465},
        {"tls on the submission port as written", "MailPort=587\nMailSecurity=tls\n", Security::Tls,
         587},
        {"starttls on port 465", "MailPort=465\nMailSecurity=starttls\n", Security::StartTls, 465},
        {"in capitals and quotes", "MailSecurity=\"STARTTLS\"\nMailPort=465\n", Security::StartTls,
         465},
        {"TLS before the port", "MailSecurity=TLS\nMailPort=25\n", Security::Tls, 25},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const WrittenInstallation file(QByteArray("[Mail]\n") + row.lines);
        const Installation installation = file.load();
        EXPECT_EQ(installation.mail.security, row.security);
        EXPECT_EQ(installation.mail.port, row.port);
        EXPECT_TRUE(installation.unusableSettings.isEmpty())
            << installation.unusableSettings.join(' ').toStdString();
    }
}

TEST(Installation, UnusableMailSecurityIsNamedNotGuessed)
{
    // The word has to match as a whole. "tls1.2" only begins with a known word, and the text
    // behind "STARTTLS" belongs to the value, so neither is accepted.
    for (const char* value : {"ssl", "STARTTLS ; required", "none", "tls1.2"}) {
        SCOPED_TRACE(value);
        // The port is a valid one, so the complaint about MailSecurity has to be the only entry in
        // the list. Port 465 on its own would imply Tls, but that must not silence the complaint.
        const WrittenInstallation file(QByteArray("[Mail]\nMailPort=465\nMailSecurity=") + value +
                                       "\n");
        EXPECT_EQ(file.load().unusableSettings,
                  QStringList{"The setting MailSecurity=" + QString::fromLatin1(value) + " in " +
                              file.path +
                              " is neither tls (TLS from the first byte, usually port 465) nor "
                              "starttls (usually port 587)."});
    }
}

TEST(Installation, EveryUnusableSettingIsNamed)
{
    const WrittenInstallation file("[Mail]\nMailPort=99999\nMailTotalTimeout=0\n");
    // Reading goes on after the first unusable value, so both mistakes are reported at once. The
    // comparison includes the order, here the port before the wait.
    EXPECT_EQ(file.load().unusableSettings,
              QStringList({"The setting MailPort=99999 in " + file.path +
                               " is not a port number from 1 to 65535.",
                           "The setting MailTotalTimeout=0 in " + file.path +
                               " is not a number of seconds from 1 to 3600."}));
}

// A password saved in Latin-1 would log in with replacement characters; the
// maker's name only shows them.
TEST(Installation, MailSettingNotInUtf8IsNamedWithoutItsValue)
{
    // \xFC and \xE4 are single Latin-1 bytes that are not valid UTF-8 here. A hex escape takes in
    // every hex digit that follows, so the next letter must not be one of a to f; l and s are not.
    const WrittenInstallation file("[Maker]\nMakerName=M\xFCller\n"
                                   "[Mail]\nMailPassword=p\xE4ss\n");
    const Installation installation = file.load();
    // Other complaints repeat the value; this one leaves it out, so the password does not appear
    // in the message. The list has one entry, so the maker's name in the same encoding raises no
    // complaint.
    EXPECT_EQ(installation.unusableSettings, QStringList{"The setting MailPassword in " +
                                                         file.path + " is not written in UTF-8."});
    // The undecodable byte becomes one replacement character and the rest of the name survives.
    EXPECT_EQ(installation.makerName, QStringLiteral("M\uFFFDller"));
}

// The sample the build puts beside the program reads without a complaint.
TEST(Installation, SampleFileLoadsCleanly)
{
    const QString sample = QStringLiteral(MENSOR_SAMPLE_INSTALLATION);
    // Stops here when the sample was not built: a missing file loads without complaint, so the
    // checks below would fail without showing the cause.
    ASSERT_TRUE(QFileInfo::exists(sample));
    const Installation installation = LoadInstallation(sample);
    EXPECT_EQ(installation.makerName, "Example Maker");
    EXPECT_EQ(installation.donationHolder, "Example Maker");
    EXPECT_EQ(installation.mail.host, "");
    EXPECT_EQ(installation.mail.port, 587);
    EXPECT_EQ(installation.mail.security, MailAccount::Security::StartTls);
    EXPECT_EQ(installation.mail.caFile, "");
    EXPECT_TRUE(installation.unusableSettings.isEmpty());
    EXPECT_TRUE(installation.unreadableFile.isEmpty());
    // Every mail setting stands in the sample, so an installer finds it there.
    QFile file(sample);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    // A setting may be active or commented out. The line feed in the search text ties the key to
    // the start of a line, so a mention within a sentence does not count. The semicolon has to
    // touch the key: ";MailHost=" is found, "; MailHost=" is not.
    for (const char* key : {"MailHost=", "MailPort=", "MailSecurity=", "MailUser=", "MailPassword=",
                            "AccountAddress=", "MailCaFile="}) {
        const QByteArray set = QByteArray("\n").append(key);
        const QByteArray commented = QByteArray("\n;").append(key);
        EXPECT_TRUE(text.contains(set) || text.contains(commented)) << key;
    }
}
