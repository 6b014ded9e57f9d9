#pragma once

namespace Corvane::CommonMessageBox {

class CommonMessageBoxManager;

// The message boxes' objects: a canvas above the scenes and the gate holding the dimming background (which
// takes every touch while a box is shown) and one box of each of the six types, each with its text, its
// buttons and its animator, and the CommonMessageBoxManager. Returns the manager in charge (the existing one
// when there is one).
CommonMessageBoxManager* CreateCommonMessageBox();

} // namespace Corvane::CommonMessageBox
