#pragma once
#include <cstdint>
#include <tuple>

#include "engine/core/Component.h"

namespace Engine {

// Where something drawn in the world stands in the drawing order: sorting layer index, then order in layer,
// then creation; a larger key is drawn later, so it is in front.
struct DrawOrder {
    int layer = 0;
    int order = 0;
    uint64_t creation = 0;
    auto Tuple() const { return std::make_tuple(layer, order, creation); }
};

// A component drawn in the world, as far as the modules below the renderer need to know it: physics picks the
// front-most hit by it. WorldRenderable (engine/render) is the one implementation.
class DrawOrdered : public Component {
public:
    virtual DrawOrder GetDrawOrder() const = 0;
};

} // namespace Engine
