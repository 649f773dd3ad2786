#include "converter/core/settings_io.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace mensor;

namespace {

SettingsValues Sample()
{
    SettingsValues v;
    v.left = 310;
    v.top = -60;
    v.category = v.categoryCopy = 2;
    v.sourceIndex = 33;
    v.targetIndex = -1;
    v.usage = {100, 1, 0, 0, 7, 0, 0, -3};
    v.backgroundText = QStringLiteral("$00004F4F");
    v.glowText = QStringLiteral("$0082FFD7");
    v.address = QStringLiteral("reader@example.org");
    v.exactness = 4;
    return v;
}

const QByteArray kSampleFile =
    "310\r\n-60\r\n2\r\n2\r\n33\r\n-1\r\n100\r\n1\r\n0\r\n0\r\n7\r\n0\r\n"
    "0\r\n-3\r\n$00004F4F\r\n$0082FFD7\r\nreader@example.org\r\n4\r\n";

bool SameValues(const SettingsValues& a, const SettingsValues& b)
{
    return a.left == b.left && a.top == b.top && a.category == b.category &&
           a.sourceIndex == b.sourceIndex && a.targetIndex == b.targetIndex && a.usage == b.usage &&
           a.backgroundText == b.backgroundText && a.glowText == b.glowText &&
           a.address == b.address && a.exactness == b.exactness;
}

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

void Write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

TEST(SettingsFile, WritesEighteenCrLfLinesAndReadsThemBack)
{
    EXPECT_EQ(FormatSettings(Sample()), kSampleFile);
    const SettingsRead read = ParseSettings(kSampleFile);
    EXPECT_TRUE(read.ok);
    EXPECT_TRUE(SameValues(read.values, Sample()));
    EXPECT_TRUE(
        SameValues(ParseSettings(QByteArray(kSampleFile).replace("\r\n", "\n")).values, Sample()))
        << "LF alone ends a line too";
}

TEST(SettingsFile, ReadsNumbersAndTextsTheClassicWay)
{
    const struct
    {
        const char* name;
        QByteArray file;
        int left, top, category, exactness;
        std::int32_t lastCount;
        QString address;
    } cases[] = {
        {"blanks and words around a number", " \t 42   and more words\n7\n", 42, 7, 0, 0, 0, ""},
        {"empty lines before a number", "\n\n  \n5\n6\n", 5, 6, 0, 0, 0, ""},
        {"dollar hexadecimal", "$1F\n-$10\n$FFFFFFFF\n", 31, -16, -1, 0, 0, ""},
        {"signs", "+12\n-2147483648\n", 12, -2147483648, 0, 0, 0, ""},
        {"only the first 32 characters count", "000000000000000000000000000000009999\n3\n", 0, 3, 0,
         0, 0, ""},
        {"empty file", "", 0, 0, 0, 0, 0, ""},
        {"file ends early", "1\n2\n3\n", 1, 2, 3, 0, 0, ""},
        {"empty line 3 shifts every later value",
         "10\n20\n\n2\n1\n4\n0\n0\n0\n0\n0\n0\n0\n0\n$00004F4F\n$0082FFD7\nme@example.org\n3\n", 10,
         20, 2, 0, 20303, "3"},
        {"control bytes count as blanks", QByteArray("\x01 1\0\x7F\x80\n\x1F\0\n2\n", 12), 1, 2, 0,
         0, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SettingsRead read = ParseSettings(c.file);
        EXPECT_TRUE(read.ok) << read.error.toStdString();
        EXPECT_EQ(read.values.left, c.left);
        EXPECT_EQ(read.values.top, c.top);
        EXPECT_EQ(read.values.category, c.category);
        EXPECT_EQ(read.values.exactness, c.exactness);
        EXPECT_EQ(read.values.usage.back(), c.lastCount);
        EXPECT_EQ(read.values.address, c.address);
    }
}

TEST(SettingsFile, StopsAtABadNumberKeepingWhatWasRead)
{
    const struct
    {
        const char* name;
        QByteArray file;
        int line; // where the bad number stands
    } cases[] = {
        {"letters after digits", "1\n2\n3\n3\n0\n0\n5\n6\n12abc\n", 9},
        {"beyond 32 bits", "1\n2\n3\n3\n0\n0\n5\n6\n2147483648\n", 9},
        {"nine hexadecimal digits", "1\n2\n3\n3\n0\n0\n5\n6\n$100000000\n", 9},
        {"sign alone", "1\n2\n3\n3\n0\n0\n5\n6\n-\n", 9},
        {"word after empty lines, CR LF", "1\r\n2\r\n3\r\n3\r\n0\r\n0\r\n5\r\n6\r\n\r\n\r\nten\r\n",
         11},
    };
    SettingsValues start;
    start.address = QStringLiteral("start address");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SettingsRead read = ParseSettings(c.file, start);
        EXPECT_FALSE(read.ok);
        EXPECT_EQ(read.error, "Invalid numeric input");
        EXPECT_EQ(read.errorLine, c.line);
        EXPECT_EQ(read.values.usage[0], 5);
        EXPECT_EQ(read.values.usage[1], 6);
        EXPECT_EQ(read.values.usage[2], 0) << "the failing line keeps its start value";
        EXPECT_EQ(read.values.address, "start address");
    }
}

TEST(SettingsFile, UsageRulePrefersACategoryFarAboveTheAverage)
{
    using Counts = std::array<std::int32_t, kCategoryCount>;
    const struct
    {
        const char* name;
        Counts counts;
        std::optional<TMeasureCategory> preferred;
    } cases[] = {
        {"restored distances, areas far ahead", {100, 1, 0, 0, 0, 0, 0, 0}, mcAreas},
        {"all equal", {41, 40, 40, 40, 40, 40, 40, 40}, std::nullopt},
        {"exactly 25 above is not enough", {25, 0, 0, 0, 0, 0, 0, 0}, std::nullopt},
        {"26 above the seventh of the sum", {33, 0, 0, 0, 0, 0, 0, 0}, mcAreas},
        {"the first passing category wins", {0, 0, 50, 90, 0, 0, 0, 0}, mcLiquids},
        {"time takes part", {0, 0, 0, 0, 0, 0, 30, 0}, mcTime},
        {"negative counts as they are", {-700, 0, 0, 0, 0, 0, 0, -50}, mcDistances},
        {"no overflow at the limits",
         {INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX},
         std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PreferredCategory(c.counts), c.preferred);
    }
}

TEST(SettingsFile, MissingFileIsCreatedWithTheNewFileValues)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("Mensor2.ini");
    SettingsValues newFile;
    newFile.left = 310;
    newFile.top = 60;
    const SettingsLoad load = LoadSettingsFile(path, SettingsValues{}, newFile);
    EXPECT_EQ(load.outcome, SettingsLoad::Created);
    EXPECT_EQ(ReadAll(path), "310\r\n60\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n"
                             "0\r\n\r\n\r\n(my e-mail address)\r\n0\r\n");
}

TEST(SettingsFile, MissingFoldersAreCreatedOnSaving)
{
    QTemporaryDir folder;
    const QString saved = folder.filePath("save/Veltrana/Mensor2.ini");
    EXPECT_EQ(SaveSettingsFile(saved, Sample()), "");
    EXPECT_EQ(ReadAll(saved), kSampleFile);

    // The first start in a fresh configuration folder creates the file too.
    const QString created = folder.filePath("first/Veltrana/Mensor2.ini");
    const SettingsLoad load = LoadSettingsFile(created, SettingsValues{}, Sample());
    EXPECT_EQ(load.outcome, SettingsLoad::Created) << load.error.toStdString();
    EXPECT_EQ(ReadAll(created), kSampleFile);
}

TEST(SettingsFile, AFolderThatCannotBeCreatedIsNamedInTheError)
{
    QTemporaryDir folder;
    Write(folder.filePath("plain"), "x");
    const struct
    {
        const char* name;
        QString file;
        QString blockedFolder;
    } cases[] = {
        {"parent is a regular file", "plain/Mensor2.ini", "plain"},
        {"two levels below a regular file", "plain/Veltrana/Mensor2.ini", "plain/Veltrana"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = folder.filePath(c.file);
        const QString expected = QDir::toNativeSeparators(path) + ": Cannot create the folder " +
                                 QDir::toNativeSeparators(folder.filePath(c.blockedFolder));
        EXPECT_EQ(SaveSettingsFile(path, Sample()), expected);
        const SettingsLoad load = LoadSettingsFile(path, Sample(), SettingsValues{});
        EXPECT_EQ(load.outcome, SettingsLoad::Failed);
        EXPECT_EQ(load.error, expected);
    }
    EXPECT_EQ(ReadAll(folder.filePath("plain")), "x");
}

TEST(SettingsFile, TextLinesKeepEveryCharacter)
{
    const QString longUtf8 = "a" + QString(7000, QChar(0xE9));
    const QString longPairs = "a" + QString::fromUtf8("\xF0\x9F\x98\x80").repeated(3000);
    const struct
    {
        const char* name;
        QByteArray line;    // line 17 as found in the file
        QString text;       // what it reads as
        QByteArray written; // how it is written back
    } cases[] = {
        {"UTF-8", "J\xC3\xA9r\xC3\xB4me", QStringLiteral("J\u00E9r\u00F4me"),
         "J\xC3\xA9r\xC3\xB4me"},
        {"Windows-1252 letters", "J\xE9r\xF4me", QStringLiteral("J\u00E9r\u00F4me"),
         "J\xC3\xA9r\xC3\xB4me"},
        {"1252 signs and an undefined code", "\x80\x81\x9F\x8A\x99",
         QStringLiteral("\u20AC\u0081\u0178\u0160\u2122"),
         "\xE2\x82\xAC\xC2\x81\xC5\xB8\xC5\xA0\xE2\x84\xA2"},
        {"encoded surrogate is no UTF-8", "\xED\xA0\x80", QStringLiteral("\u00ED\u00A0\u20AC"),
         "\xC3\xAD\xC2\xA0\xE2\x82\xAC"},
        {"character cut at the line end", "ab\xC3", QStringLiteral("ab\u00C3"), "ab\xC3\x83"},
        {"long UTF-8 line cut between characters", longUtf8.toUtf8(), longUtf8.first(4096),
         longUtf8.first(4096).toUtf8()},
        {"long line cut between a surrogate pair", longPairs.toUtf8(), longPairs.first(4095),
         longPairs.first(4095).toUtf8()},
        {"long 1252 line", QByteArray(5000, '\xE9'), QString(4096, QChar(0xE9)),
         QString(4096, QChar(0xE9)).toUtf8()},
    };
    const QByteArray before = QByteArray("0\r\n").repeated(14) + "\r\n\r\n";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray file = before + c.line + "\r\n4\r\n";
        const SettingsRead read = ParseSettings(file);
        EXPECT_EQ(read.values.address, c.text);
        EXPECT_EQ(read.values.exactness, 4);
        const QByteArray saved = FormatSettings(read.values);
        EXPECT_EQ(saved, before + c.written + "\r\n4\r\n");
        EXPECT_EQ(ParseSettings(saved).values.address, c.text) << "read back unchanged";
    }
}

TEST(SettingsFile, LineBreaksInATextCannotShiftTheLinesAfterIt)
{
    const struct
    {
        const char* name;
        QString address;
    } cases[] = {
        {"CR LF", "reader@\r\nexample.org"},
        {"LF", "reader@\nexample.org"},
        {"CR", "reader@\rexample.org"},
        {"several at the ends", "\n\rreader@example.org\r\n\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SettingsValues values = Sample();
        values.address = c.address;
        const QByteArray saved = FormatSettings(values);
        EXPECT_EQ(saved, kSampleFile);
        EXPECT_EQ(saved.count('\r'), 18);
        EXPECT_EQ(saved.count('\n'), 18);
        EXPECT_EQ(ParseSettings(saved).values.exactness, 4) << "line 18 is still the exactness";
    }
}

TEST(SettingsFile, AccessFailuresAreReportedNotApplied)
{
    QTemporaryDir folder;
    // A folder where the file should be, and a path below a regular file:
    // both fail even for root, whom permissions would not stop.
    const QString folderInPlace = folder.filePath("Mensor2.ini");
    ASSERT_TRUE(QDir(folder.path()).mkdir("Mensor2.ini"));
    Write(folder.filePath("plain"), "x");
    const QString belowAFile = folder.filePath("plain/Mensor2.ini");

#ifdef _WIN32
    // Windows has no named pipes among files.
    const QString pipe;
    for (const QString& path : {folderInPlace, belowAFile}) {
#else
    // A pipe would block the start if it were opened.
    const QString pipe = folder.filePath("pipe.ini");
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);

    for (const QString& path : {folderInPlace, belowAFile, pipe}) {
#endif
        SCOPED_TRACE(path.toStdString());
        const SettingsLoad load = LoadSettingsFile(path, Sample(), SettingsValues{});
        EXPECT_EQ(load.outcome, SettingsLoad::Failed);
        EXPECT_TRUE(load.error.startsWith(QDir::toNativeSeparators(path)))
            << load.error.toStdString();
        EXPECT_TRUE(SameValues(load.read.values, Sample())) << "nothing read";
        if (path != pipe) {
            EXPECT_FALSE(SaveSettingsFile(path, Sample()).isEmpty());
        }
    }
}

TEST(SettingsFile, FailedSaveKeepsTheOldFileWhole)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("Mensor2.ini");
    Write(path, kSampleFile);

#ifdef _WIN32
    GTEST_SKIP() << "Windows has no file-size limit to make a write fail";
#else
    // A file-size limit makes the write itself fail, as a full disk would.
    rlimit previous{};
    getrlimit(RLIMIT_FSIZE, &previous);
    rlimit tiny = previous;
    tiny.rlim_cur = 16;
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tiny), 0);
    SettingsValues changed = Sample();
    changed.address = QStringLiteral("somebody.else@example.org");
    const QString error = SaveSettingsFile(path, changed);
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(ReadAll(path), kSampleFile);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"Mensor2.ini"})
        << "no temporary file left behind";
#endif
}

TEST(SettingsFile, AnUnreadableFileIsKeptBesideItAndNamed)
{
    QTemporaryDir top;
    // A folder name holding "%1" must reach the message as it is.
    ASSERT_TRUE(QDir(top.path()).mkdir("a%1b"));
    const QString folder = top.filePath("a%1b");
    const QString path = folder + "/Mensor2.ini";
    const QByteArray firstBad = "1\n2\n3\n3\nx3\n";
    const QByteArray secondBad = "1\n2\n3\n3\n0\n0\noops\n";
    const auto loadBad = [&](const QByteArray& bytes) {
        Write(path, bytes);
        return LoadSettingsFile(path, Sample(), SettingsValues{});
    };

    const SettingsLoad first = loadBad(firstBad);
    EXPECT_EQ(first.keptCopy, path + ".unreadable");
    EXPECT_EQ(ReadAll(first.keptCopy), firstBad);
    EXPECT_EQ(first.error,
              "Invalid numeric input\n\nSettings file: " + QDir::toNativeSeparators(path) +
                  ", line 5\nThe file as it was is kept in: " + QDir::toNativeSeparators(path) +
                  ".unreadable");

    // The same damage again reuses its copy; other damage never replaces it.
    EXPECT_EQ(loadBad(firstBad).keptCopy, path + ".unreadable");
    const SettingsLoad second = loadBad(secondBad);
    EXPECT_EQ(second.keptCopy, path + ".unreadable.2");
    EXPECT_EQ(ReadAll(path + ".unreadable"), firstBad);
    EXPECT_EQ(ReadAll(path + ".unreadable.2"), secondBad);
    EXPECT_EQ(loadBad(firstBad).keptCopy, path + ".unreadable");

    // A file that reads well leaves no copy.
    Write(path, kSampleFile);
    EXPECT_TRUE(LoadSettingsFile(path, Sample(), SettingsValues{}).keptCopy.isEmpty());
    EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 3);
}

TEST(SettingsFile, AFileThatCannotBeOpenedIsMovedAsideUnread)
{
#ifdef _WIN32
    GTEST_SKIP() << "Windows keeps a file readable whatever its permissions say";
#else
    if (geteuid() == 0)
        GTEST_SKIP() << "permissions do not stop root";
#endif
    QTemporaryDir folder;
    const QString path = folder.filePath("Mensor2.ini");
    Write(path, kSampleFile);
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::WriteOwner));
    const SettingsLoad load = LoadSettingsFile(path, Sample(), SettingsValues{});
    EXPECT_EQ(load.outcome, SettingsLoad::Failed);
    EXPECT_EQ(load.keptCopy, path + ".unreadable");
    EXPECT_TRUE(load.error.endsWith("The file as it was is kept in: " +
                                    QDir::toNativeSeparators(load.keptCopy)))
        << load.error.toStdString();
    EXPECT_FALSE(QFile::exists(path));
    QFile::setPermissions(load.keptCopy, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(ReadAll(load.keptCopy), kSampleFile);
}
