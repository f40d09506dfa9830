#pragma once

#include "tests/support/Sandbox.h"

/// Data files by their names.
using DataFiles = QMap<QString, QByteArray>;

/// Feeds each raw marker log among a participant's `files` to a new writer of its task, in an empty "user"
/// folder, and returns all that the writers wrote. Reflect is left out: no marker carries its answer.
DataFiles RebuildFromMarkerLogs(const Sandbox& sandbox, const QString& pid, const DataFiles& files);
