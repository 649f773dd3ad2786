#pragma once

#include "converter/core/settings_file.h"

namespace mensor {

struct SettingsLoad
{
    enum Outcome
    {
        Read,
        Created,
        Failed
    };
    Outcome outcome = Failed;
    SettingsRead read; // the values read (up to a failure), or the start values
    QString error;     // the message for the user when something failed
    QString keptCopy;  // where a file that could not be read was kept, if it was
};

// Keeps a settings file that could not be read beside it, before the save at
// the end of the run writes over it: as PATH.unreadable, or PATH.unreadable.2
// and so on when an earlier copy with other contents holds that name (a copy
// with the same contents is reused, none is ever overwritten). A file that
// cannot even be opened is moved aside instead. Returns the copy's path, or
// an empty text when no copy could be kept.
QString KeepUnreadableSettings(const QString& path, bool openable);

// Reads the settings file; when there is none, creates it from `newFile`.
SettingsLoad LoadSettingsFile(const QString& path, const SettingsValues& start,
                              const SettingsValues& newFile);

// Creates the folders leading to the file, then replaces the file atomically:
// the old file stays whole when writing fails. Returns the message for the
// user, or an empty text on success.
QString SaveSettingsFile(const QString& path, const SettingsValues& values);

} // namespace mensor
