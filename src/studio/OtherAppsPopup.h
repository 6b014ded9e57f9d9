#pragma once

namespace Corvane::CrossAdvertisement {

class CrossAdvertiseManager;

// The other-apps popup's objects: a canvas above the scenes with a dimmed cover, the frame with its title, a
// status line, one button per game of the list, a learn-more button and a close button, and the
// CrossAdvertiseManager. Returns the manager in charge (the existing one when there is one).
CrossAdvertiseManager* CreateCrossAdvertisement();

} // namespace Corvane::CrossAdvertisement
