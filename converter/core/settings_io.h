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
};

// Reads the settings file; when there is none, creates it from `newFile`.
SettingsLoad LoadSettingsFile(const QString& path, const SettingsValues& start,
                              const SettingsValues& newFile);

// Creates the folders leading to the file, then replaces the file atomically:
// the old file stays whole when writing fails. Returns the message for the
// user, or an empty text on success.
QString SaveSettingsFile(const QString& path, const SettingsValues& values);

} // namespace mensor
