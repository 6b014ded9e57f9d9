#pragma once

namespace Corvane::Studio {

// Puts the studio settings into effect once per run: the analytics switch, and on a desktop with a window the
// internet probe to the address of the settings and the clipboard as share service. Headless runs keep the
// offline probe and the recording share service, so tests and automation never touch the network. Calling it
// again changes nothing.
void InstallStudioServices(bool windowed);

} // namespace Corvane::Studio
