#pragma once

/// Tells the user that another run of the program works in this data folder, and returns when they have
/// closed the message. Writes nothing.
void SayAlreadyRunning();
