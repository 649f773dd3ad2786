/*
 * Checks which path SettingsFileLocation picks for the program's ini file. A row of each table
 * fills a SettingsPlaces with plain strings and hands over a predicate that answers whether a
 * folder may be written, so the folders named need not exist. Together the rows fix one rule: a
 * program whose file name equals programName is a candidate for its own folder, a renamed one for
 * the working folder, and the user's configuration folder takes over when the candidate is not
 * writable or counts as installed. The first test covers the name, the second Unix install
 * folders, the third Windows paths.
 */
#include "config/file_locations.h"

#include <QString>
#include <functional>
#include <gtest/gtest.h>

using namespace mensor;

TEST(FileLocations, LocationFollowsTheProgramName)
{
    const auto all = [](const QString&) {
        return true;
    };
    const auto none = [](const QString&) {
        return false;
    };
    // The name has to match exactly: mensor2 and Mensor2-debug both fall through to the working
    // folder, although their own folder is writable too. A matching name whose folder refuses
    // writing goes to the user's configuration folder instead, not to the working folder.
    const struct
    {
        const char* name;
        QString program;
        // The lambdas have different types, so std::function gives the column one type that can
        // hold either of them.
        std::function<bool(const QString&)> writable;
        QString expected;
    } cases[] = {
        {"named Mensor2", "/opt/tools/Mensor2", all, "/opt/tools/Mensor2.ini"},
        {"other letter case", "/opt/tools/mensor2", all, "/home/me/work/Mensor2.ini"},
        {"other name", "/opt/tools/Mensor2-debug", all, "/home/me/work/Mensor2.ini"},
        {"folder not writable", "/usr/bin/Mensor2", none,
         "/home/me/.config/Veltrana/Mensor2/Mensor2.ini"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh object for each row; the install fields stay at their defaults, so these results
        // rest on name and writability alone.
        SettingsPlaces places;
        places.programName = "Mensor2";
        places.programFile = c.program;
        places.workingFolder = "/home/me/work";
        places.userConfigFolder = "/home/me/.config/Veltrana/Mensor2";
        EXPECT_EQ(SettingsFileLocation(places, c.writable), c.expected);
    }
}

// Root can write into /usr/bin, yet an installed program must keep each user's
// settings in their configuration folder; only a portable copy keeps them
// beside itself.
TEST(FileLocations, InstalledProgramsKeepTheirSettingsInTheUsersFolder)
{
    const auto all = [](const QString&) {
        return true;
    };
    const auto only = [](QString writableFolder) {
        // Captured by value, because the parameter is gone once the outer lambda returns. The
        // comparison is plain text, so the rule has to ask for the folder without a trailing
        // slash, as in /home/me/apps/mensor.
        return [writableFolder](const QString& folder) {
            return folder == writableFolder;
        };
    };
    const QString user = "/home/me/.config/Veltrana/Mensor2/Mensor2.ini";
    const struct
    {
        const char* name;
        QString program;
        // Compared as a folder, not as text: the row with "/opt/m/bin/" must match a program in
        // /opt/m/bin in spite of the slash, and /usr/local/../bin has to be resolved to /usr/bin
        // before it is recognised as a system folder.
        QString installFolder;
        // Marks a program as installed where its folder does not tell. /home/me/.local/bin differs
        // from the install folder /usr/local/bin, so only this flag sends that row to the user's
        // folder. It speaks for the program's own folder: a renamed program with the flag set
        // still uses the working folder, unless that is itself the install folder, as in the row
        // before the last.
        bool installedLayout;
        std::function<bool(const QString&)> writable;
        QString expected;
    } cases[] = {
        {"installed where it was built for, run by root", "/usr/bin/Mensor2", "/usr/bin", false,
         all, user},
        {"copied into a system folder it was not built for", "/usr/bin/Mensor2", "/opt/m/bin",
         false, all, user},
        {"in /usr/local/bin", "/usr/local/bin/Mensor2", "/opt/m/bin", false, all, user},
        {"in /bin", "/bin/Mensor2", "/opt/m/bin", false, all, user},
        {"a system folder reached through ..", "/usr/local/../bin/Mensor2", "/opt/m/bin", false,
         all, user},
        {"in the folder it was built for", "/opt/m/bin/Mensor2", "/opt/m/bin/", false, all, user},
        {"installed under another prefix at install time", "/home/me/.local/bin/Mensor2",
         "/usr/local/bin", true, all, user},
        {"portable copy in a writable folder", "/home/me/apps/mensor/Mensor2", "/usr/local/bin",
         false, only("/home/me/apps/mensor"), "/home/me/apps/mensor/Mensor2.ini"},
        {"build folder", "/home/me/src/build/bin/Mensor2", "/usr/local/bin", false, all,
         "/home/me/src/build/bin/Mensor2.ini"},
        {"portable copy on a read-only medium", "/media/cd/Mensor2", "/usr/local/bin", false,
         only("/home/me/work"), user},
        {"other name, started in the install folder", "/opt/m/mensor2-debug", "/home/me/work",
         false, all, user},
        {"other name with an installation layout", "/opt/m/bin/mensor2-debug", "/opt/m/bin", true,
         all, "/home/me/work/Mensor2.ini"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SettingsPlaces places;
        places.programName = "Mensor2";
        places.programFile = c.program;
        places.workingFolder = "/home/me/work";
        places.userConfigFolder = "/home/me/.config/Veltrana/Mensor2";
        places.installFolder = c.installFolder;
        places.installedLayout = c.installedLayout;
        EXPECT_EQ(SettingsFileLocation(places, c.writable), c.expected);
    }
}

// The same rule for Mensor2.exe, on Windows' paths: the rule is pure, so it is
// checked wherever the tests run. An installed copy under Program Files keeps
// its settings in the roaming folder because an ordinary user cannot write
// there; a portable copy on a USB stick keeps them beside itself.
TEST(FileLocations, WindowsProgramsKeepTheirSettingsBesideThemWhereTheyMay)
{
    const auto only = [](QString writableFolder) {
        return [writableFolder](const QString& folder) {
            return folder == writableFolder;
        };
    };
    const auto all = [](const QString&) {
        return true;
    };
    const QString roaming = "C:/Users/me/AppData/Roaming/Veltrana/Mensor2/Mensor2.ini";
    // Name and folder follow different rules here. The file name is compared with its extension
    // and letter case, so Mensor2.EXE counts as renamed, while Program Files is recognised in any
    // letter case. It must also match as a whole folder name, or "Program Files Portable" would
    // count as installed.
    const struct
    {
        const char* name;
        QString program;
        std::function<bool(const QString&)> writable;
        QString expected;
    } cases[] = {
        {"named Mensor2.exe", "C:/Tools/Mensor2.exe", all, "C:/Tools/Mensor2.ini"},
        {"other letter case", "C:/Tools/mensor2.exe", all, "C:/Users/me/Documents/Mensor2.ini"},
        {"upper-case extension", "C:/Tools/Mensor2.EXE", all, "C:/Users/me/Documents/Mensor2.ini"},
        {"other name", "C:/Tools/Mensor2-debug.exe", all, "C:/Users/me/Documents/Mensor2.ini"},
        {"no extension", "C:/Tools/Mensor2", all, "C:/Users/me/Documents/Mensor2.ini"},
        {"installed under Program Files", "C:/Program Files/Mensor2/Mensor2.exe",
         only("C:/Users/me/Documents"), roaming},
        {"portable copy on a USB stick", "E:/Mensor2/Mensor2.exe", only("E:/Mensor2"),
         "E:/Mensor2/Mensor2.ini"},
        {"other name, the working folder not writable", "C:/Program Files/Mensor2/m.exe",
         only("C:/Program Files/Mensor2"), roaming},
        // An administrator, and anyone under Wine, can write under Program
        // Files: installed is installed all the same.
        {"installed under Program Files, the folder writable",
         "C:/Program Files/Mensor2/Mensor2.exe", all, roaming},
        {"installed, Program Files in another letter case", "c:/PROGRAM FILES/Mensor2/Mensor2.exe",
         all, roaming},
        {"installed under the 32-bit Program Files", "C:/Program Files (x86)/M/Mensor2.exe", all,
         roaming},
        {"a folder named like Program Files", "C:/Program Files Portable/Mensor2.exe", all,
         "C:/Program Files Portable/Mensor2.ini"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SettingsPlaces places;
        // The extension belongs to the name that is compared but not to the result: Mensor2.exe
        // leads to Mensor2.ini.
        places.programName = "Mensor2.exe";
        places.programFile = c.program;
        places.workingFolder = "C:/Users/me/Documents";
        places.userConfigFolder = "C:/Users/me/AppData/Roaming/Veltrana/Mensor2";
        // The second entry ends in a slash on purpose, so that both spellings of a folder are
        // covered.
        places.programFolders = {"C:/Program Files", "C:/Program Files (x86)/"};
        EXPECT_EQ(SettingsFileLocation(places, c.writable), c.expected);
    }
}
