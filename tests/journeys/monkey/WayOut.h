#pragma once

#include "tests/support/TestApp.h"

/// Walks from wherever the app is to a portal or the participant's login form that takes input, by tapping
/// only what a person who wants to leave would tap. Throws when it does not get there within `limit`.
void FindTheWayOut(TestApp& app, TestApp::Duration limit = 10min);
