#include "converter/core/settings_io.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace mensor {

namespace {

QString IoError(const QString& path, const QString& platformText)
{
    return QDir::toNativeSeparators(path) + QStringLiteral(": ") + platformText;
}

// Enough for every damaged file a user could meet, few enough to try at start.
constexpr int kMostKeptCopies = 99;

bool SameContents(const QString& a, const QString& b)
{
    QFile first(a);
    QFile second(b);
    if (!first.open(QIODevice::ReadOnly) || !second.open(QIODevice::ReadOnly) ||
        first.size() != second.size())
        return false;
    constexpr qint64 kChunk = 1 << 16;
    while (!first.atEnd()) {
        if (first.read(kChunk) != second.read(kChunk))
            return false;
    }
    return first.error() == QFileDevice::NoError && second.error() == QFileDevice::NoError;
}

// The line under the message that says where the unreadable file was kept,
// since the save at the end of the run writes over it.
QString KeptCopyLine(const QString& copy)
{
    return copy.isEmpty()
               ? QCoreApplication::translate(
                     "mensor::Settings",
                     "No copy of the file could be kept; Mensor replaces it when it ends.")
               : QCoreApplication::translate("mensor::Settings",
                                             "The file as it was is kept in: %1")
                     .arg(QDir::toNativeSeparators(copy));
}

} // namespace

SettingsLoad LoadSettingsFile(const QString& path, const SettingsValues& start,
                              const SettingsValues& newFile)
{
    SettingsLoad load;
    load.read.values = start;
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink()) {
        load.error = SaveSettingsFile(path, newFile);
        load.outcome = load.error.isEmpty() ? SettingsLoad::Created : SettingsLoad::Failed;
        return load;
    }
    // A folder, a pipe or a device in its place is no settings file; a pipe
    // or a device could also block the start or never end.
    if (!info.isFile()) {
        load.error =
            IoError(path, QCoreApplication::translate("mensor::Settings", "Not a regular file"));
        return load;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        load.keptCopy = KeepUnreadableSettings(path, false);
        load.error =
            IoError(path, file.errorString()) + QStringLiteral("\n") + KeptCopyLine(load.keptCopy);
        return load;
    }
    // Mapped rather than read, so even a huge damaged file costs no memory.
    const qint64 size = file.size();
    QByteArray contents;
    QByteArrayView bytes;
    if (uchar* mapped = size > 0 ? file.map(0, size) : nullptr) {
        bytes = QByteArrayView(reinterpret_cast<const char*>(mapped), size);
    } else {
        contents = file.readAll();
        bytes = contents;
    }
    if (file.error() != QFileDevice::NoError) {
        load.keptCopy = KeepUnreadableSettings(path, true);
        load.error =
            IoError(path, file.errorString()) + QStringLiteral("\n") + KeptCopyLine(load.keptCopy);
        return load;
    }
    load.read = ParseSettings(bytes, start);
    load.outcome = load.read.ok ? SettingsLoad::Read : SettingsLoad::Failed;
    // The platform's short text alone would leave the user guessing which
    // file and which line to mend. One arg() call: a path may hold "%1".
    if (!load.read.ok) {
        load.keptCopy = KeepUnreadableSettings(path, true);
        load.error =
            load.read.error + QStringLiteral("\n\n") +
            QCoreApplication::translate("mensor::Settings", "Settings file: %1, line %2")
                .arg(QDir::toNativeSeparators(path), QString::number(load.read.errorLine)) +
            QStringLiteral("\n") + KeptCopyLine(load.keptCopy);
    }
    return load;
}

QString KeepUnreadableSettings(const QString& path, bool openable)
{
    const QString base = path + QStringLiteral(".unreadable");
    for (int n = 1; n <= kMostKeptCopies; ++n) {
        const QString copy = n == 1 ? base : base + QLatin1Char('.') + QString::number(n);
        const QFileInfo info(copy);
        if (info.exists() || info.isSymLink()) {
            if (openable && info.isFile() && SameContents(path, copy))
                return copy;
            continue;
        }
        // Neither call replaces a file that is already there.
        const bool kept = openable ? QFile::copy(path, copy) : QFile::rename(path, copy);
        return kept ? copy : QString();
    }
    return {};
}

QString SaveSettingsFile(const QString& path, const SettingsValues& values)
{
    // The user's configuration folder does not exist before the first save.
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        return IoError(
            path, QCoreApplication::translate("mensor::Settings", "Cannot create the folder %1")
                      .arg(QDir::toNativeSeparators(folder)));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return IoError(path, file.errorString());
    const QByteArray bytes = FormatSettings(values);
    // The explicit flush catches a short write that commit() would not see;
    // cancelling then leaves the old file untouched.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const QString error = IoError(path, file.errorString());
        file.cancelWriting();
        return error;
    }
    if (!file.commit())
        return IoError(path, file.errorString());
    return {};
}

} // namespace mensor
