#pragma once
#include <string>

namespace Mooncap::Helper {

// One thing wrong with the built assets: the file concerned (relative to the asset folder), the name it was
// looked up by (a clip name, a data key such as "characters[2].image", or a picture the app's frame shows) and
// what is wrong with it. Each subsystem's check answers a list of them; app/AssetCheck gathers them all.
struct AssetProblem {
    std::string file;
    std::string name;
    std::string what;
};

} // namespace Mooncap::Helper
