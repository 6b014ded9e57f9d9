#pragma once
// The scene builders' kit lives in uikit/ so that the studio packages may use it too; scene builders written
// before that move include it by this name.
#include "uikit/UiKit.h"
