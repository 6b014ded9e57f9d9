#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/Image.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Rect;

namespace Engine {

// An image that can be drawn. The CPU copy (always RGBA8) is the truth; the GPU copy is made on the renderer
// in use at the first draw and refreshed from the CPU copy where it was marked dirty. Drawn with alpha
// blending (not premultiplied) and linear filtering.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    // A float image is converted to RGBA8. An empty image gives nullptr and one log line.
    static std::shared_ptr<Texture> FromImage(Image image, std::string name = "");

    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    const std::string& Name() const { return m_Name; }
    int Width() const { return m_Pixels.Width(); }
    int Height() const { return m_Pixels.Height(); }

    const Image& Pixels() const { return m_Pixels; }
    // Change pixels here, then MarkDirty the rectangle that changed. Replacing the image with one of another
    // size re-creates the GPU copy at the next draw.
    Image& MutablePixels() { return m_Pixels; }
    // Pixel rectangle of the image (row 0 at the top) to upload again at the next draw; marks accumulate
    // into their bounding rectangle. Clipped to the image.
    void MarkDirty(int x, int y, int width, int height);
    void MarkAllDirty() { MarkDirty(0, 0, Width(), Height()); }
    bool IsDirty() const { return m_DirtyW > 0 && m_DirtyH > 0; }

    // The GPU copy on this renderer, created or refreshed as needed; nullptr when the renderer refused it
    // (logged once per texture). For the render backends.
    SDL_Texture* Prepare(SDL_Renderer* renderer);
    // For drawing straight from the CPU copy (the software filler of triangles): takes up what the last dirty
    // marks changed (the generation moves on; a GPU copy made earlier is refreshed) without making a GPU
    // copy where none exists yet. A float image is converted to RGBA8 as Prepare does.
    void PrepareForPixelDrawing();
    // Whether a GPU copy exists (on whatever renderer prepared it last).
    bool HasGpuCopy() const { return m_Native != nullptr; }
    // The renderer the next GPU or stretched copy is made on: sets the border NativeUv and Border count with
    // and the copies' pixel format, before any copy exists. Prepare and PrepareScaled call it.
    void UseRenderer(SDL_Renderer* renderer);
    // Pixels of repeated edge around the image on the GPU copy (see NativeUv).
    int Border() const { return m_Border; }
    // Where an image texture coordinate (0..1, v down) lies on the GPU copy last prepared. On SDL's software
    // renderer the copy has a border of repeated edge pixels, because its triangle filler reads a texel or
    // two outside the texture near the edges (wrong colours, or a crash at the end of mapped memory).
    Vector2 NativeUv(Vector2 uv) const;
    // For SDL's software renderer, which copies rectangles by blitting surfaces: a copy of the picture's
    // rectangle `source` (image pixels, row 0 at the top) stretched to width x height with linear filtering,
    // so drawing it scaled is a plain copy. One such copy is kept and made again when the request or the
    // pixels change; nullptr when it cannot be made. No GPU copy of the picture's own size is needed for it;
    // PrepareForPixelDrawing or Prepare first, to take up dirty marks. `frame` numbers the drawings (any number
    // that changes from one frame to the next). While the drawn size keeps changing (a panel scaling in) no
    // copy is kept: each drawing is stretched into one picture per renderer shared by all sizes still moving
    // (grown to the largest drawing of the animation, so a pop-in allocates it once or twice, where SDL's own
    // scaled copy makes two pictures of that size per drawing; freed by FreeIdleMovingCopies), until the same request has come in
    // SCALED_SETTLE_FRAMES frames in a row, and the copy is made once then. Beyond 1920x1080 pixels a moving
    // size gives nullptr and the caller draws with SDL's own scaled copy (the same pixels). The first request
    // a texture gets, and the request the kept copy was made for, are served at once.
    SDL_Texture* PrepareScaled(SDL_Renderer* renderer, Rect source, int width, int height, uint64_t frame);
    static constexpr int SCALED_SETTLE_FRAMES = 3;
    // Frees the pictures moving sizes were stretched into once no size has moved for SCALED_SETTLE_FRAMES
    // frames. `frame` as for PrepareScaled; a context calls it as each frame begins.
    static void FreeIdleMovingCopies(uint64_t frame);
    // The picture was drawn at its own size in this frame. Once it has been in SCALED_SETTLE_FRAMES frames in
    // a row, the stretched copy kept from an animation that ended at its own size is freed.
    void DrawnAtOwnSize(uint64_t frame);
    // Stretched copies made by PrepareScaled in the process (tests check that an animation makes few).
    static uint64_t ScaledCopiesMade();
    // The pixel format of the GPU copies made on a renderer (RGBA32 unless set): a software renderer blits
    // fastest from the format of the surface it draws on. Set before the first texture is prepared on it.
    static void SetNativeFormat(SDL_Renderer* renderer, uint32_t sdlPixelFormat);

    // Every pixel fully opaque: drawn without blending when the tint is opaque too. Known once prepared (by
    // Prepare or PrepareForPixelDrawing).
    bool IsOpaque() const { return m_Opaque; }
    // A number that changes whenever the pixels drawn change (dirty marks taken up, an image of another size),
    // unique among all textures of the process: two draws of the same texture with the same generation show
    // the same pixels.
    uint64_t Generation() const { return m_Generation; }
    // Textures alive in the process (soak runs and tests check that nothing piles up).
    static size_t LiveCount();
    // Frees the GPU copy and the stretched copy, keeping the CPU copy: the next Prepare makes them again, so
    // the next draw shows the picture whole. For pictures not drawn for a while (a hidden panel's).
    void ReleaseRendererCopies() { ReleaseNative(); }
    // Frees every GPU copy made on this renderer; a renderer calls it before it is destroyed.
    static void ReleaseAllOn(SDL_Renderer* renderer);

private:
    Texture(Image image, std::string name);
    void ReleaseNative();
    bool RectOpaque(int x, int y, int width, int height) const;
    bool Upload(int x, int y, int width, int height);
    // The border's pixels in the rectangle [x0, x1) x [y0, y1) of image coordinates, outside the image.
    int UploadBorder(int x0, int y0, int x1, int y1);
    int UpdateNative(SDL_Texture* native, const SDL_Rect& rect, const uint8_t* rgba, int pitch);
    void ReleaseScaled();
    // The picture's rectangle `source` stretched into the top left width x height pixels of `target` (a
    // streaming texture in the GPU copies' format); false when it could not be done.
    bool StretchInto(SDL_Texture* target, Rect source, int width, int height) const;
    // A drawing at a size still moving, stretched into the renderer's shared picture for those.
    SDL_Texture* StretchMoving(SDL_Renderer* renderer, Rect source, int width, int height, uint64_t frame);
    // RGBA32 pixels of a stretched copy turned into the GPU copies' format where they lie; 0 when done.
    int ToNativeInPlace(uint8_t* pixels, int pitch, int width, int height) const;

    static constexpr int SOFTWARE_BORDER = 2;

    Image m_Pixels;
    std::string m_Name;
    SDL_Renderer* m_Renderer = nullptr;
    SDL_Texture* m_Native = nullptr;
    int m_NativeW = 0, m_NativeH = 0; // the image's size when the GPU copy was made
    int m_Border = 0;                 // pixels of repeated edge around the image on the GPU copy
    bool m_Opaque = false;
    int m_OpaqueW = 0, m_OpaqueH = 0; // the image's size when m_Opaque was found (0: not yet)
    // m_Opaque for the pixels now, before the dirty marks are cleared.
    void TakeUpOpacity();
    uint32_t m_NativeFormat = 0;
    SDL_Texture* m_Scaled = nullptr; // see PrepareScaled
    Rect m_ScaledSource;
    int m_ScaledW = 0, m_ScaledH = 0;
    // The last request to PrepareScaled (width 0: drawn at its own size), the frame it last came in and in how
    // many frames in a row it came (0: none yet).
    Rect m_RequestSource;
    int m_RequestW = 0, m_RequestH = 0;
    uint64_t m_RequestFrame = 0;
    int m_RequestFrames = 0;
    // Counts the frames of the request (source, width, height); true when it is the texture's first request.
    bool NoteRequest(Rect source, int width, int height, uint64_t frame);
    int m_DirtyX = 0, m_DirtyY = 0, m_DirtyW = 0, m_DirtyH = 0;
    uint64_t m_Generation = 0;
    int m_GenerationW = 0, m_GenerationH = 0; // the image's size when the generation was given
    void NewGeneration();
    // The renderer that refused a GPU copy of this size (asked again only for another renderer or size).
    SDL_Renderer* m_RefusedBy = nullptr;
    int m_RefusedW = 0, m_RefusedH = 0;
};

} // namespace Engine
