/*
 * Builds the command that makes the desktop's file browser open a folder, or show a file selected
 * in its folder.
 */
#include "ui/menu/FileBrowser.h"

#include "platform/device/Device.h"

#include <QFileInfo>

bool FileBrowser::IsInMacOS() {
    return Device::Get().GetKind() == Device::Kind::MacOS;
}

bool FileBrowser::IsInWinOS() {
    return Device::Get().GetKind() == Device::Kind::Windows;
}

void FileBrowser::Open(const QString& path) {
    if (IsInWinOS())
        OpenInWin(path);
    else if (IsInMacOS())
        OpenInMac(path);
}

void FileBrowser::OpenInWin(QString path) {
    // A path that does not exist counts as a file here. Option and path form one argument, as in
    // `/select,C:\data\a.txt`.
    const QString option = QFileInfo(path).isDir() ? "/root," : "/select,";
    Device::Get().StartProgram("explorer.exe", {option + path.replace('/', '\\')});
}

void FileBrowser::OpenInMac(QString path) {
    // Converted before `isDir`, because macOS takes a backslash as part of a name.
    path.replace('\\', '/');
    Device::Get().StartProgram("open", QFileInfo(path).isDir() ? QStringList{path} : QStringList{"-R", path});
}
