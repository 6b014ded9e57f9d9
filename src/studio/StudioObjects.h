#pragma once

namespace Corvane::Studio {

// The persistent studio packages: the parental gate, the message boxes, the loading overlay and the other-apps
// popup, each keeping the first instance made (calling this again changes nothing). The about-us page is a
// scene object: the scene that shows it makes it with AboutUs::CreateAboutUsPage.
void CreateStudioObjects();
// Starts decoding the studio packages' pictures on the loader thread, so that CreateStudioObjects finds them
// ready when the main thread has other start-up work to do first.
void PreloadStudioArt();

} // namespace Corvane::Studio
