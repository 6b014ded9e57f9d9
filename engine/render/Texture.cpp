#include "engine/render/Texture.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <mutex>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/SoftwareSurface.h"

namespace Engine {

namespace {
// Every live texture, so a renderer going away can free the GPU copies made on it while it still exists.
// Textures may be made on a loading thread; the GPU work itself happens on the render thread only.
std::mutex& RegistryMutex() {
    static auto* mutex = new std::mutex();
    return *mutex;
}
std::vector<Texture*>& Registry() {
    // Never destroyed: components and textures may outlive static destruction (the world's objects go last).
    static auto* textures = new std::vector<Texture*>();
    return *textures;
}

// Renderers whose GPU copies use another format than RGBA32 (guarded by the registry's mutex).
std::vector<std::pair<SDL_Renderer*, Uint32>>& NativeFormats() {
    static auto* formats = new std::vector<std::pair<SDL_Renderer*, Uint32>>();
    return *formats;
}

Uint32 NativeFormatOf(SDL_Renderer* renderer) {
    std::lock_guard lock(RegistryMutex());
    for (const auto& [r, format] : NativeFormats())
        if (r == renderer) return format;
    return SDL_PIXELFORMAT_RGBA32;
}

// Source of Texture::Generation; textures may be made on the loader thread.
uint64_t NextGeneration() {
    static std::atomic<uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

std::atomic<uint64_t>& ScaledCopiesCounter() {
    static std::atomic<uint64_t> made{0};
    return made;
}

// RGBA32 rows turned into ARGB8888 (the window's format on a software renderer): red and blue trade places.
// A plain loop the compiler turns into vector code; SDL's general converter takes several times longer.
void SwapRedBlueRows(const uint8_t* from, int fromPitch, uint8_t* to, int toPitch, int width, int height) {
    for (int row = 0; row < height; ++row) {
        const auto* in = reinterpret_cast<const uint32_t*>(from + static_cast<ptrdiff_t>(row) * fromPitch);
        auto* out = reinterpret_cast<uint32_t*>(to + static_cast<ptrdiff_t>(row) * toPitch);
        for (int x = 0; x < width; ++x) out[x] = SoftwareFill::SwapRedBlue(in[x]);
    }
}

// The picture a size still moving is stretched into on a renderer (see Texture::PrepareScaled): one for each
// renderer, grown to the largest drawing of an animation and freed once nothing has moved for a few frames, and
// what it holds now. Used on the render thread only.
struct MovingCopy {
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    Uint32 format = 0;
    // What it shows: the texture generation, the picture's rectangle and the size it was stretched to.
    uint64_t generation = 0;
    Rect source;
    int drawnW = 0, drawnH = 0;
    uint64_t lastFrame = 0; // the frame number of its last drawing
};
std::vector<MovingCopy>& MovingCopies() {
    static auto* copies = new std::vector<MovingCopy>();
    return *copies;
}
// Larger sizes still moving are left to SDL's own scaled copy rather than kept in a picture this big (4 bytes a
// pixel): the panels that scale in are well below it.
constexpr int MOVING_COPY_MAX_PIXELS = 1920 * 1080;

std::string Describe(const std::string& name) {
    return name.empty() ? std::string("a texture") : "texture '" + name + "'";
}
} // namespace

std::shared_ptr<Texture> Texture::FromImage(Image image, std::string name) {
    if (image.Empty()) {
        Log::Warning("Cannot make " + Describe(name) + " from an empty image");
        return nullptr;
    }
    if (image.Format() != PixelFormat::RGBA8) image = image.ConvertTo(PixelFormat::RGBA8);
    return std::shared_ptr<Texture>(new Texture(std::move(image), std::move(name)));
}

Texture::Texture(Image image, std::string name) : m_Pixels(std::move(image)), m_Name(std::move(name)) {
    NewGeneration();
    std::lock_guard lock(RegistryMutex());
    Registry().push_back(this);
}

size_t Texture::LiveCount() {
    std::lock_guard lock(RegistryMutex());
    return Registry().size();
}

Texture::~Texture() {
    {
        std::lock_guard lock(RegistryMutex());
        std::erase(Registry(), this);
    }
    ReleaseNative();
}

void Texture::SetNativeFormat(SDL_Renderer* renderer, uint32_t sdlPixelFormat) {
    std::lock_guard lock(RegistryMutex());
    auto& formats = NativeFormats();
    std::erase_if(formats, [&](const auto& entry) { return entry.first == renderer; });
    if (sdlPixelFormat != SDL_PIXELFORMAT_RGBA32) formats.emplace_back(renderer, sdlPixelFormat);
}

void Texture::ReleaseScaled() {
    if (m_Scaled) SDL_DestroyTexture(m_Scaled);
    m_Scaled = nullptr;
    m_ScaledW = m_ScaledH = 0;
}

uint64_t Texture::ScaledCopiesMade() { return ScaledCopiesCounter().load(std::memory_order_relaxed); }

void Texture::ReleaseNative() {
    ReleaseScaled();
    m_RequestFrames = 0;
    if (m_Native) SDL_DestroyTexture(m_Native);
    m_Native = nullptr;
    m_Renderer = nullptr;
    m_NativeW = m_NativeH = 0;
}

void Texture::ReleaseAllOn(SDL_Renderer* renderer) {
    std::lock_guard lock(RegistryMutex());
    for (Texture* t : Registry()) {
        if (t->m_Renderer == renderer) t->ReleaseNative();
        // A later renderer may be given the same address.
        if (t->m_RefusedBy == renderer) t->m_RefusedBy = nullptr;
    }
    std::erase_if(NativeFormats(), [&](const auto& entry) { return entry.first == renderer; });
    std::erase_if(MovingCopies(), [&](const MovingCopy& copy) {
        if (copy.renderer != renderer) return false;
        if (copy.texture) SDL_DestroyTexture(copy.texture);
        return true;
    });
}

void Texture::MarkDirty(int x, int y, int width, int height) {
    const int x0 = std::max(x, 0), y0 = std::max(y, 0);
    const int x1 = std::min(x + std::max(width, 0), Width()), y1 = std::min(y + std::max(height, 0), Height());
    if (x1 <= x0 || y1 <= y0) return;
    if (!IsDirty()) {
        m_DirtyX = x0, m_DirtyY = y0, m_DirtyW = x1 - x0, m_DirtyH = y1 - y0;
        return;
    }
    const int ux0 = std::min(m_DirtyX, x0), uy0 = std::min(m_DirtyY, y0);
    const int ux1 = std::max(m_DirtyX + m_DirtyW, x1), uy1 = std::max(m_DirtyY + m_DirtyH, y1);
    m_DirtyX = ux0, m_DirtyY = uy0, m_DirtyW = ux1 - ux0, m_DirtyH = uy1 - uy0;
}

bool Texture::RectOpaque(int x, int y, int width, int height) const {
    const uint8_t* bytes = m_Pixels.Bytes().data();
    const size_t pitch = static_cast<size_t>(Width()) * 4;
    for (int row = y; row < y + height; ++row) {
        const uint8_t* p = bytes + static_cast<size_t>(row) * pitch + static_cast<size_t>(x) * 4 + 3;
        for (int column = 0; column < width; ++column, p += 4)
            if (*p != 255) return false;
    }
    return true;
}

int Texture::UpdateNative(SDL_Texture* native, const SDL_Rect& rect, const uint8_t* rgba, int pitch) {
    if (m_NativeFormat == SDL_PIXELFORMAT_RGBA32) return SDL_UpdateTexture(native, &rect, rgba, pitch);
    // Converted a band of rows at a time through one buffer kept for the next upload: a full-screen picture
    // then costs no fresh 8 MB (and its page faults) each time it is first drawn.
    static std::vector<uint8_t> converted;
    constexpr size_t BAND_BYTES = 256 * 1024;
    const size_t rowBytes = static_cast<size_t>(rect.w) * 4;
    const int bandRows = static_cast<int>(std::max<size_t>(1, BAND_BYTES / std::max<size_t>(rowBytes, 1)));
    if (converted.size() < rowBytes * static_cast<size_t>(std::min(bandRows, rect.h)))
        converted.resize(rowBytes * static_cast<size_t>(std::min(bandRows, rect.h)));
    for (int row = 0; row < rect.h; row += bandRows) {
        const SDL_Rect band{rect.x, rect.y + row, rect.w, std::min(bandRows, rect.h - row)};
        const uint8_t* from = rgba + static_cast<size_t>(row) * static_cast<size_t>(pitch);
        if (m_NativeFormat == SDL_PIXELFORMAT_ARGB8888) {
            SwapRedBlueRows(from, pitch, converted.data(), static_cast<int>(rowBytes), band.w, band.h);
            if (SDL_UpdateTexture(native, &band, converted.data(), static_cast<int>(rowBytes)) != 0) return -1;
            continue;
        }
        if (SDL_ConvertPixels(band.w, band.h, SDL_PIXELFORMAT_RGBA32, from, pitch, m_NativeFormat, converted.data(),
                              static_cast<int>(rowBytes)) != 0 ||
            SDL_UpdateTexture(native, &band, converted.data(), static_cast<int>(rowBytes)) != 0)
            return -1;
    }
    return 0;
}

int Texture::UploadBorder(int x0, int y0, int x1, int y1) {
    // Pixels outside the image, each a copy of the nearest edge pixel; the strips are a few pixels thick.
    const size_t rowBytes = static_cast<size_t>(x1 - x0) * 4;
    std::vector<uint8_t> block(rowBytes * static_cast<size_t>(y1 - y0));
    const uint8_t* bytes = m_Pixels.Bytes().data();
    const size_t pitch = static_cast<size_t>(Width()) * 4;
    uint8_t* target = block.data();
    for (int row = y0; row < y1; ++row) {
        const uint8_t* source = bytes + static_cast<size_t>(std::clamp(row, 0, Height() - 1)) * pitch;
        for (int column = x0; column < x1; ++column, target += 4)
            std::memcpy(target, source + static_cast<size_t>(std::clamp(column, 0, Width() - 1)) * 4, 4);
    }
    const SDL_Rect rect{x0 + m_Border, y0 + m_Border, x1 - x0, y1 - y0};
    return UpdateNative(m_Native, rect, block.data(), static_cast<int>(rowBytes));
}

bool Texture::Upload(int x, int y, int width, int height) {
    const int pitch = Width() * 4;
    const int b = m_Border;
    // The rectangle itself straight from the image, then the border beyond each edge it touches.
    const SDL_Rect rect{x + b, y + b, width, height};
    const uint8_t* first =
        m_Pixels.Bytes().data() + static_cast<size_t>(y) * static_cast<size_t>(pitch) + static_cast<size_t>(x) * 4;
    int result = UpdateNative(m_Native, rect, first, pitch);
    if (b > 0 && result == 0) {
        const bool left = x == 0, right = x + width == Width(), top = y == 0, bottom = y + height == Height();
        // The rows above and below take the corners along.
        const int x0 = left ? -b : x, x1 = right ? Width() + b : x + width;
        if (left) result |= UploadBorder(-b, y, 0, y + height);
        if (right) result |= UploadBorder(Width(), y, Width() + b, y + height);
        if (top) result |= UploadBorder(x0, -b, x1, 0);
        if (bottom) result |= UploadBorder(x0, Height(), x1, Height() + b);
    }
    if (result != 0) {
        Log::Error("Uploading " + Describe(m_Name) + " failed: " + SDL_GetError());
        return false;
    }
    return true;
}

Vector2 Texture::NativeUv(Vector2 uv) const {
    if (m_Border == 0) return {std::clamp(uv.x, 0.0f, 1.0f), std::clamp(uv.y, 0.0f, 1.0f)};
    // SDL turns coordinates into texels by truncation; a hundredth of a texel keeps an exact edge from
    // falling into the texel before it.
    constexpr float NUDGE = 0.01f;
    const float w = static_cast<float>(Width()), h = static_cast<float>(Height()), b = static_cast<float>(m_Border);
    const float u = (std::clamp(uv.x, 0.0f, 1.0f) * w + b + NUDGE) / (w + 2 * b);
    const float v = (std::clamp(uv.y, 0.0f, 1.0f) * h + b + NUDGE) / (h + 2 * b);
    return {std::min(u, 1.0f), std::min(v, 1.0f)};
}

SDL_Texture* Texture::Prepare(SDL_Renderer* renderer) {
    if (!renderer || m_Pixels.Empty()) return nullptr;
    // Someone may have swapped in a float image or one of another size through MutablePixels.
    if (m_Pixels.Format() != PixelFormat::RGBA8) m_Pixels = m_Pixels.ConvertTo(PixelFormat::RGBA8);
    if (m_Native && (m_Renderer != renderer || m_NativeW != Width() || m_NativeH != Height())) ReleaseNative();
    if (!m_Native) {
        if (m_RefusedBy == renderer && m_RefusedW == Width() && m_RefusedH == Height()) return nullptr;
        UseRenderer(renderer);
        m_Native = SDL_CreateTexture(renderer, m_NativeFormat, SDL_TEXTUREACCESS_STATIC, Width() + 2 * m_Border,
                                     Height() + 2 * m_Border);
        if (!m_Native) {
            m_RefusedBy = renderer, m_RefusedW = Width(), m_RefusedH = Height();
            Log::Error("The renderer refused " + Describe(m_Name) + " (" + std::to_string(Width()) + "x" +
                       std::to_string(Height()) + "): " + SDL_GetError());
            return nullptr;
        }
        m_NativeW = Width();
        m_NativeH = Height();
        SDL_SetTextureBlendMode(m_Native, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(m_Native, SDL_ScaleModeLinear);
        // A copy of the pixels the generation already names keeps it: a picture drawn by our filler straight
        // from its pixels, then copied as a rectangle, shows the same pixels.
        if (IsDirty() || m_GenerationW != Width() || m_GenerationH != Height()) {
            NewGeneration();
            ReleaseScaled();
        }
        TakeUpOpacity();
        m_DirtyW = m_DirtyH = 0;
        if (!Upload(0, 0, Width(), Height())) {
            ReleaseNative();
            m_RefusedBy = renderer, m_RefusedW = Width(), m_RefusedH = Height();
            return nullptr;
        }
        return m_Native;
    }
    if (IsDirty()) {
        TakeUpOpacity();
        ReleaseScaled();
        Upload(m_DirtyX, m_DirtyY, m_DirtyW, m_DirtyH);
        m_DirtyW = m_DirtyH = 0;
        NewGeneration();
    }
    return m_Native;
}

void Texture::PrepareForPixelDrawing() {
    if (m_Pixels.Empty()) return;
    if (m_Pixels.Format() != PixelFormat::RGBA8) m_Pixels = m_Pixels.ConvertTo(PixelFormat::RGBA8);
    if (m_Native) {
        Prepare(m_Renderer);
        return;
    }
    const bool resized = m_GenerationW != Width() || m_GenerationH != Height();
    TakeUpOpacity();
    if (!IsDirty() && !resized) return;
    ReleaseScaled();
    m_DirtyW = m_DirtyH = 0;
    NewGeneration();
}

void Texture::UseRenderer(SDL_Renderer* renderer) {
    if (m_Scaled && m_Renderer != renderer) ReleaseScaled();
    if (m_Renderer == renderer && (m_Native || m_Scaled)) return;
    SDL_RendererInfo info;
    const bool software = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    m_Border = software ? SOFTWARE_BORDER : 0;
    m_NativeFormat = NativeFormatOf(renderer);
    m_Renderer = renderer;
}

void Texture::TakeUpOpacity() {
    if (m_OpaqueW != Width() || m_OpaqueH != Height()) {
        m_Opaque = RectOpaque(0, 0, Width(), Height());
        m_OpaqueW = Width(), m_OpaqueH = Height();
    } else if (m_Opaque && IsDirty()) {
        m_Opaque = RectOpaque(m_DirtyX, m_DirtyY, m_DirtyW, m_DirtyH);
    }
}

void Texture::NewGeneration() {
    m_Generation = NextGeneration();
    m_GenerationW = Width(), m_GenerationH = Height();
}

bool Texture::NoteRequest(Rect source, int width, int height, uint64_t frame) {
    const bool first = m_RequestFrames == 0;
    if (!first && m_RequestSource == source && m_RequestW == width && m_RequestH == height) {
        if (frame != m_RequestFrame) m_RequestFrames = std::min(m_RequestFrames + 1, SCALED_SETTLE_FRAMES);
    } else {
        m_RequestSource = source;
        m_RequestW = width, m_RequestH = height;
        m_RequestFrames = 1;
    }
    m_RequestFrame = frame;
    return first;
}

int Texture::ToNativeInPlace(uint8_t* pixels, int pitch, int width, int height) const {
    if (m_NativeFormat == SDL_PIXELFORMAT_RGBA32) return 0;
    if (m_NativeFormat == SDL_PIXELFORMAT_ARGB8888) {
        SwapRedBlueRows(pixels, pitch, pixels, pitch, width, height);
        return 0;
    }
    // A band of rows at a time through a small buffer: the conversion reads one picture and writes another.
    constexpr size_t BAND_BYTES = 256 * 1024;
    const size_t rowBytes = static_cast<size_t>(width) * 4;
    const int bandRows = static_cast<int>(std::max<size_t>(1, BAND_BYTES / rowBytes));
    // Kept between calls (the render thread's only): a scale-in stretches every frame.
    static auto* kept = new std::vector<uint8_t>();
    std::vector<uint8_t>& band = *kept;
    if (band.size() < rowBytes * static_cast<size_t>(std::min(bandRows, height)))
        band.resize(rowBytes * static_cast<size_t>(std::min(bandRows, height)));
    for (int row = 0; row < height; row += bandRows) {
        const int rows = std::min(bandRows, height - row);
        uint8_t* at = pixels + static_cast<size_t>(row) * static_cast<size_t>(pitch);
        for (int r = 0; r < rows; ++r)
            std::memcpy(band.data() + static_cast<size_t>(r) * rowBytes, at + static_cast<size_t>(r) * pitch, rowBytes);
        if (SDL_ConvertPixels(width, rows, SDL_PIXELFORMAT_RGBA32, band.data(), static_cast<int>(rowBytes),
                              m_NativeFormat, at, pitch) != 0)
            return -1;
    }
    return 0;
}

void Texture::DrawnAtOwnSize(uint64_t frame) {
    NoteRequest({}, 0, 0, frame);
    if (m_Scaled && m_RequestFrames >= SCALED_SETTLE_FRAMES) ReleaseScaled();
}

bool Texture::StretchInto(SDL_Texture* target, Rect source, int width, int height) const {
    const int sx = std::clamp(static_cast<int>(source.x), 0, Width() - 1),
              sy = std::clamp(static_cast<int>(source.y), 0, Height() - 1);
    SDL_Rect from{sx, sy, std::clamp(static_cast<int>(source.width), 1, Width() - sx),
                  std::clamp(static_cast<int>(source.height), 1, Height() - sy)};
    // Only the pixels' address is kept in the surface (no copy); SDL wants a non-const one.
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(m_Pixels.Bytes().data()), Width(),
                                                              Height(), 32, Width() * 4, SDL_PIXELFORMAT_RGBA32);
    const SDL_Rect area{0, 0, width, height};
    void* pixels = nullptr;
    int pitch = 0;
    bool ok = picture && SDL_LockTexture(target, &area, &pixels, &pitch) == 0;
    if (ok) {
        // Stretched straight into the copy's own pixels (a software renderer's texture is a surface), not
        // through a second picture of the stretched size: the filter treats the four bytes of a pixel alike, so
        // the picture's RGBA order is turned into the copy's format afterwards, in place.
        SDL_Surface* stretched =
            SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, pitch, SDL_PIXELFORMAT_RGBA32);
        ok = stretched && SDL_SoftStretchLinear(picture, &from, stretched, nullptr) == 0 &&
             ToNativeInPlace(static_cast<uint8_t*>(pixels), pitch, width, height) == 0;
        if (stretched) SDL_FreeSurface(stretched);
        SDL_UnlockTexture(target);
    }
    if (picture) SDL_FreeSurface(picture);
    return ok;
}

void Texture::FreeIdleMovingCopies(uint64_t frame) {
    for (MovingCopy& copy : MovingCopies())
        if (copy.texture && frame > copy.lastFrame + SCALED_SETTLE_FRAMES) {
            SDL_DestroyTexture(copy.texture);
            copy.texture = nullptr;
            copy.width = copy.height = 0;
            copy.generation = 0;
        }
}

SDL_Texture* Texture::StretchMoving(SDL_Renderer* renderer, Rect source, int width, int height, uint64_t frame) {
    if (width * height > MOVING_COPY_MAX_PIXELS) return nullptr;
    auto& copies = MovingCopies();
    auto found =
        std::find_if(copies.begin(), copies.end(), [&](const MovingCopy& c) { return c.renderer == renderer; });
    MovingCopy& copy = found != copies.end() ? *found : copies.emplace_back();
    copy.renderer = renderer;
    copy.lastFrame = frame;
    if (copy.generation == m_Generation && copy.source == source && copy.drawnW == width && copy.drawnH == height)
        return copy.texture; // drawn again in this frame (another changed area)
    copy.generation = 0;
    if (!copy.texture || copy.format != m_NativeFormat || copy.width < width || copy.height < height) {
        // Grown to hold this drawing and every earlier one of the animation: a pop-in makes it once or twice.
        const int w = copy.format == m_NativeFormat ? std::max(copy.width, width) : width;
        const int h = copy.format == m_NativeFormat ? std::max(copy.height, height) : height;
        if (copy.texture) SDL_DestroyTexture(copy.texture);
        copy.texture = SDL_CreateTexture(renderer, m_NativeFormat, SDL_TEXTUREACCESS_STREAMING, w, h);
        copy.width = copy.texture ? w : 0, copy.height = copy.texture ? h : 0;
        copy.format = m_NativeFormat;
        if (!copy.texture) return nullptr;
        SDL_SetTextureScaleMode(copy.texture, SDL_ScaleModeLinear);
    }
    if (!StretchInto(copy.texture, source, width, height)) return nullptr;
    copy.generation = m_Generation;
    copy.source = source;
    copy.drawnW = width, copy.drawnH = height;
    return copy.texture;
}

SDL_Texture* Texture::PrepareScaled(SDL_Renderer* renderer, Rect source, int width, int height, uint64_t frame) {
    if ((m_Native && m_Renderer != renderer) || width <= 0 || height <= 0 || m_Pixels.Empty()) return nullptr;
    if (!m_Native) UseRenderer(renderer);
    const bool firstRequest = NoteRequest(source, width, height, frame);
    if (m_Scaled && m_ScaledSource == source && m_ScaledW == width && m_ScaledH == height) return m_Scaled;
    // A size still moving: a copy made now would be thrown away at the next frame. The kept copy stays for
    // when the size comes back to it.
    if (!firstRequest && m_RequestFrames < SCALED_SETTLE_FRAMES)
        return StretchMoving(renderer, source, width, height, frame);
    ReleaseScaled();
    m_Scaled = SDL_CreateTexture(renderer, m_NativeFormat, SDL_TEXTUREACCESS_STREAMING, width, height);
    if (!m_Scaled || !StretchInto(m_Scaled, source, width, height)) {
        ReleaseScaled();
        return nullptr;
    }
    SDL_SetTextureScaleMode(m_Scaled, SDL_ScaleModeLinear);
    ScaledCopiesCounter().fetch_add(1, std::memory_order_relaxed);
    m_ScaledSource = source;
    m_ScaledW = width, m_ScaledH = height;
    return m_Scaled;
}

} // namespace Engine
