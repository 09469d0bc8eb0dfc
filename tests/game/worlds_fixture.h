#pragma once

#include "WorkingDirectoryTest.h"

// World files and the mission in progress live in the test's own working directory.
using WorldsFileTest = WorkingDirectoryTest;
