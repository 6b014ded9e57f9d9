#pragma once

namespace Corvane::AboutUs {

class AboutUsManager;

// The about-us page's objects in the scene being built: a canvas above the scene with the page (hidden until
// its object is switched on): a frame with a few words about the studio, one button per link and a close
// button. Returns the page's manager; its object is the page.
AboutUsManager* CreateAboutUsPage();

} // namespace Corvane::AboutUs
