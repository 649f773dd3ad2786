#include "converter/core/settings_io.h"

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
        load.error = IoError(path, QStringLiteral("Not a regular file"));
        return load;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        load.error = IoError(path, file.errorString());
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
        load.error = IoError(path, file.errorString());
        return load;
    }
    load.read = ParseSettings(bytes, start);
    load.outcome = load.read.ok ? SettingsLoad::Read : SettingsLoad::Failed;
    // The platform's short text alone would leave the user guessing which
    // file and which line to mend.
    if (!load.read.ok)
        load.error = load.read.error + QStringLiteral("\n\nSettings file: %1, line %2")
                                           .arg(QDir::toNativeSeparators(path))
                                           .arg(load.read.errorLine);
    return load;
}

QString SaveSettingsFile(const QString& path, const SettingsValues& values)
{
    // The user's configuration folder does not exist before the first save.
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        return IoError(path, QStringLiteral("Cannot create the folder ") +
                                 QDir::toNativeSeparators(folder));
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
