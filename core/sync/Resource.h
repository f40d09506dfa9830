#pragma once

#include <QString>

/// The data folders.
struct Resource {
    /// Throws `UnwritableFolder` when either folder cannot be written, since every record would be lost.
    static void CreateDataDirectoriesIfNecessary();
    /// Moves the data folder's own matching files into `dir`. Hidden files and the output log stay.
    static void MoveFilesWithPatternToDir(const QString& pattern, const QString& dir);
};
