#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/render/PixelBox.h"
#include "engine/render/RenderContext.h"

namespace Engine {

class Texture;

// What one drawn command leaves for comparing a frame with the next one: who drew it (the drawing object and
// the how-manyth of its commands this is), a hash of everything that decides its pixels, and the frame
// pixels it may touch. Holds no texture.
struct DrawSummary {
    const void* source = nullptr;
    uint32_t ordinal = 0;
    uint64_t hash = 0;
    PixelBox bounds;
    uint32_t steady = 0; // frames in a row it has been drawn unchanged before this one (ChangedAreas)
    bool still = false;  // part of the kept picture of what stands still (StillLayer)
};

// A frame's drawing kept as a list of commands (RenderContext's triangle lists and quads, in the space they
// were given in, with the view of that moment), so that it can be drawn again whole or inside rectangles of
// the frame, and summarised for the next frame's comparison. Its storage is reused from frame to frame.
class DrawRecord {
public:
    void Clear();
    // The object whose commands follow (a world renderable, a UI graphic); nullptr for none.
    void SetSource(const void* source);
    // frameHeight: the frame's height in pixels (the context's space has y up, frame pixels y down).
    void AddTriangles(Texture* texture, const Affine& view, float frameHeight, std::span<const RenderVertex> vertices,
                      std::span<const int> indices);
    void AddQuad(Texture* texture, const Affine& view, float frameHeight, const std::array<Vector2, 4>& corners,
                 Rect uv, Color color);
    size_t Size() const { return m_Commands.size(); }

    // Draws the commands again, in order, through the context; with a clip only those that reach into it (the
    // context must be clipped to it already); with `still` only those whose summary's still flag equals it.
    void Replay(RenderContext& context, const PixelBox* clip, std::span<const DrawSummary> summaries = {},
                std::optional<bool> still = std::nullopt) const;
    void Summarize(std::vector<DrawSummary>& out) const;
    // Boxes in frame pixels that hold every pixel the command may draw, one around each of its triangles (a
    // rig's parts one by one, where its summary's bounds hold the whole rig), replacing what `out` held. A
    // quad, or a list with a corner at no finite place, gives its bounds.
    void PieceBoxes(size_t command, std::vector<PixelBox>& out) const;

private:
    struct Command {
        bool quad = false;
        Texture* texture = nullptr;
        std::shared_ptr<Texture> keep; // the texture stays alive until the record is cleared
        Affine view;
        float frameHeight = 0;
        uint32_t firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
        std::array<Vector2, 4> corners{};
        Rect uv;
        Color color;
        DrawSummary summary;
    };
    Command& Begin(Texture* texture, const Affine& view);

    std::vector<Command> m_Commands;
    std::vector<RenderVertex> m_Vertices;
    std::vector<int> m_Indices;
    const void* m_Source = nullptr;
    uint32_t m_Ordinal = 0;
};

} // namespace Engine
