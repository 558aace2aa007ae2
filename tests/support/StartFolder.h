#pragma once

// The main-window test helpers live in one header.
#include "support/MainWindowFixture.h"
