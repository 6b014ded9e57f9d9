/*
 * Keeps a frame's draw calls as a list that can be compared and drawn again. AddTriangles and
 * AddQuad open a command through Begin, copy the geometry in, and work out its hash and bounds at
 * once. The vertices and indices of all triangle lists share two arrays, into which commands hold
 * offsets because growing an array moves its contents. Summarize, Replay and PieceBoxes then read
 * the finished list, matching summaries to commands by position.
 */
#include "engine/render/DrawRecord.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "engine/render/Texture.h"

namespace Engine {

namespace {
// Pixels a command may touch beyond the box around its corners: SDL truncates rectangle copies to whole
// pixels, and a pixel whose centre lies on an edge may go either way.
constexpr int BOUNDS_MARGIN = 2;
// Twice this, the width of an unbounded box, still fits an int, and the box's area fits a long
// long.
constexpr int FAR_AWAY = 1 << 29;

// A 64-bit hash fed with plain data, a machine word at a time.
class Hasher {
public:
    void Add(const void* data, size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (; size >= 8; size -= 8, bytes += 8) {
            uint64_t word;
            std::memcpy(&word, bytes, 8);
            Mix(word);
        }
        uint64_t rest = 0;
        if (size > 0) {
            std::memcpy(&rest, bytes, size);
            // At most 7 bytes are left, so on a little-endian machine the top byte is free for
            // their number: {1} and {1, 0} hash differently.
            Mix(rest ^ (static_cast<uint64_t>(size) << 56));
        }
    }
    // Hashes the raw bytes, so 0.0 and -0.0 differ although they compare equal.
    template <typename T> void Add(const T& value) { Add(&value, sizeof(T)); }
    uint64_t Value() const { return m_Hash ^ (m_Hash >> 29); }

private:
    void Mix(uint64_t word) {
        m_Hash ^= word;
        // Multiplying carries bits only upwards; the shift after it brings the high half back
        // down, so that later words meet all of them.
        m_Hash *= 0x9E3779B97F4A7C15ull;
        m_Hash ^= m_Hash >> 32;
    }
    uint64_t m_Hash = 0x243F6A8885A308D3ull;
};

// Grows the box by a point of the context's space seen through the view; false for a point at no finite place.
struct BoxBuilder {
    // Starts inside out: the first point sets all four sides, and with no point minX > maxX tells
    // Box that it is empty.
    float minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
    bool finite = true;
    void Add(const Affine& view, float frameHeight, Vector2 p) {
        const Vector3 screen = view.Point({p.x, p.y, 0});
        const float x = screen.x, y = frameHeight - screen.y;
        if (!std::isfinite(x) || !std::isfinite(y)) {
            finite = false;
            return;
        }
        minX = std::min(minX, x), maxX = std::max(maxX, x);
        minY = std::min(minY, y), maxY = std::max(maxY, y);
    }
    PixelBox Box() const {
        if (!finite) return {-FAR_AWAY, -FAR_AWAY, FAR_AWAY, FAR_AWAY};
        if (minX > maxX) return {};
        // Converting a float beyond int's range is undefined, hence the clamp. An x range of 10.2
        // to 20.5 becomes 10 to 21, and 8 to 23 with the margin.
        auto whole = [](float v) { return static_cast<int>(std::clamp(v, -1.0e8f, 1.0e8f)); };
        return PixelBox{whole(std::floor(minX)), whole(std::floor(minY)), whole(std::ceil(maxX)),
                        whole(std::ceil(maxY))}
            .Grown(BOUNDS_MARGIN);
    }
};

// RenderContext prepares the texture before it adds the command, so the generation read here
// already counts pending pixel changes.
void AddTexture(Hasher& hash, const Texture* texture) {
    hash.Add(reinterpret_cast<uintptr_t>(texture)); // which texture: its address, with its generation below
    hash.Add(texture ? texture->Generation() : uint64_t{0});
}
} // namespace

void DrawRecord::Clear() {
    m_Commands.clear();
    m_Vertices.clear();
    m_Indices.clear();
    m_Source = nullptr;
    m_Ordinal = 0;
}

// Ordinals restart at 0 with each call, so (source, ordinal) names one command only if a source is
// set once a frame.
void DrawRecord::SetSource(const void* source) {
    m_Source = source;
    m_Ordinal = 0;
}

// The reference returned holds only until the next Begin, which may move the commands.
DrawRecord::Command& DrawRecord::Begin(Texture* texture, const Affine& view) {
    Command& c = m_Commands.emplace_back();
    c.texture = texture;
    if (texture) c.keep = texture->weak_from_this().lock();
    c.view = view;
    c.summary.source = m_Source;
    c.summary.ordinal = m_Ordinal++;
    return c;
}

void DrawRecord::AddTriangles(Texture* texture, const Affine& view, float frameHeight,
                              std::span<const RenderVertex> vertices, std::span<const int> indices) {
    Command& c = Begin(texture, view);
    c.frameHeight = frameHeight;
    // Taken before the insert. After a first list of 4 vertices and 6 indices, the next has
    // firstVertex 4 and firstIndex 6, while its indices still count from 0.
    c.firstVertex = static_cast<uint32_t>(m_Vertices.size());
    c.vertexCount = static_cast<uint32_t>(vertices.size());
    c.firstIndex = static_cast<uint32_t>(m_Indices.size());
    c.indexCount = static_cast<uint32_t>(indices.size());
    m_Vertices.insert(m_Vertices.end(), vertices.begin(), vertices.end());
    m_Indices.insert(m_Indices.end(), indices.begin(), indices.end());
    Hasher hash;
    // The first byte tells the kinds of command apart: 0 for triangle lists, 1 for quads.
    hash.Add(uint8_t{0});
    AddTexture(hash, texture);
    hash.Add(view);
    BoxBuilder box;
    for (const RenderVertex& v : vertices) {
        hash.Add(v.position), hash.Add(v.uv), hash.Add(v.color);
        box.Add(view, frameHeight, v.position);
    }
    hash.Add(indices.data(), indices.size_bytes());
    hash.Add(vertices.size());
    c.summary.hash = hash.Value();
    c.summary.bounds = box.Box();
}

void DrawRecord::AddQuad(Texture* texture, const Affine& view, float frameHeight, const std::array<Vector2, 4>& corners,
                         Rect uv, Color color) {
    Command& c = Begin(texture, view);
    c.quad = true;
    c.corners = corners;
    c.uv = uv;
    c.color = color;
    Hasher hash;
    hash.Add(uint8_t{1});
    AddTexture(hash, texture);
    hash.Add(view);
    hash.Add(corners);
    hash.Add(uv);
    hash.Add(color);
    BoxBuilder box;
    for (const Vector2& p : corners) box.Add(view, frameHeight, p);
    c.summary.hash = hash.Value();
    c.summary.bounds = box.Box();
}

// The context must not be recording into this record, or each draw would append to the list being
// walked.
void DrawRecord::Replay(RenderContext& context, const PixelBox* clip, std::span<const DrawSummary> summaries,
                        std::optional<bool> still) const {
    for (size_t i = 0; i < m_Commands.size(); ++i) {
        const Command& c = m_Commands[i];
        if (clip && !c.summary.bounds.Intersects(*clip)) continue;
        // Summaries go by command index; a command past their end is drawn whatever `still` asks.
        if (still && i < summaries.size() && summaries[i].still != *still) continue;
        context.UseView(c.view);
        if (c.quad) {
            context.DrawQuad(c.texture, c.corners, c.uv, c.color);
        } else {
            const std::span<const RenderVertex> vertices(m_Vertices.data() + c.firstVertex, c.vertexCount);
            const std::span<const int> indices(m_Indices.data() + c.firstIndex, c.indexCount);
            context.DrawTriangles(c.texture, vertices, indices);
        }
    }
}

void DrawRecord::PieceBoxes(size_t command, std::vector<PixelBox>& out) const {
    out.clear();
    if (command >= m_Commands.size()) return;
    const Command& c = m_Commands[command];
    if (c.quad) {
        out.push_back(c.summary.bounds);
        return;
    }
    const RenderVertex* vertices = m_Vertices.data() + c.firstVertex;
    const int* indices = m_Indices.data() + c.firstIndex;
    // Without indices the vertices are the corners, three by three in order.
    const uint32_t corners = c.indexCount > 0 ? c.indexCount : c.vertexCount;
    for (uint32_t t = 0; t + 2 < corners; t += 3) {
        BoxBuilder box;
        for (uint32_t k = t; k < t + 3; ++k) {
            // A negative index turns into a huge unsigned one, so the single comparison below
            // refuses it too.
            const uint32_t i = c.indexCount > 0 ? static_cast<uint32_t>(indices[k]) : k;
            if (i >= c.vertexCount) { // refused when drawn; nothing of it shows
                box = {};
                break;
            }
            box.Add(c.view, c.frameHeight, vertices[i].position);
        }
        if (!box.finite) {
            // Drops the pieces found so far; the bounds, built from the same vertices, are
            // unbounded here as well.
            out.assign(1, c.summary.bounds);
            return;
        }
        if (const PixelBox b = box.Box(); !b.Empty()) out.push_back(b);
    }
}

void DrawRecord::Summarize(std::vector<DrawSummary>& out) const {
    out.clear();
    for (const Command& c : m_Commands) out.push_back(c.summary);
}

} // namespace Engine
