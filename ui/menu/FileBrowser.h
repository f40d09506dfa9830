#pragma once

#include <QString>

/// Opens a folder, or reveals a file, in the desktop's file browser. A browser that does not start is
/// ignored.
namespace FileBrowser {

bool IsInMacOS();
bool IsInWinOS();

/// Does nothing on other systems than these two.
void Open(const QString& path);
void OpenInWin(QString path);
void OpenInMac(QString path);

} // namespace FileBrowser
