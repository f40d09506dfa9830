#pragma once

class DataFolderLock;

/// Tells the user that another run of the program works in this data folder, on this machine or the one
/// that `lock` names, and returns when they have closed the message. Writes nothing.
void SayAlreadyRunning(const DataFolderLock& lock);
