/*
 * Rebuilds a skin so that the pictures of its regions and meshes come from one newly packed atlas
 * texture. The source skin's entries are walked twice: first to collect distinct pixel rectangles
 * and note which attachment uses which, then, once the atlas exists, to fill the new skin under
 * the same slot and name keys. In between, the rectangle sizes go to a layout search that shrinks
 * them together if needed, and the pixels are copied to the places found. Layouts are kept in a
 * cache shared by all repacks, while the gathered pictures live only for one call.
 */
#include "engine/skeleton/SkinRepacker.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <tuple>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/skeleton/AtlasPacker.h"

namespace Engine::Skeleton {

namespace {

constexpr size_t MAX_CACHED_LAYOUTS = 16;
// Each step halves the range of scales, so 14 steps narrow it to 1/16384. For a side of 8192
// pixels that is half a pixel, so further steps would hardly change the floored sizes.
constexpr int SCALE_SEARCH_STEPS = 14;

struct IntRect {
    int x = 0, y = 0, width = 0, height = 0;
    auto Tie() const { return std::tie(x, y, width, height); }
};

// One picture to pack: a rectangle of a texture, possibly used by several attachments.
struct SourcePicture {
    // Shared ownership keeps the texture alive until its pixels have been copied into the atlas.
    std::shared_ptr<Texture> texture;
    IntRect rect;
    IntRect placed; // inner rectangle in the atlas
};

// Layouts depend only on the region sizes and settings, so a skin rebuilt with the same pictures (the usual
// case when a costume is put on and taken off again) skips the packing.
struct CachedLayout {
    // maxSide, padding and sizes are the lookup key, with sizes at full scale and without padding.
    // The positions in layout belong to padded cells, whereas innerSizes holds the scaled sizes
    // without padding. All lists are parallel: entry i belongs to picture i.
    int maxSide, padding;
    std::vector<PackSize> sizes;
    AtlasLayout layout;
    float scale;
    std::vector<PackSize> innerSizes;
};
std::vector<CachedLayout>& Cache() {
    static std::vector<CachedLayout> cache;
    return cache;
}

// The picture's rectangle in whole pixels, clipped to its texture; empty when nothing is left.
IntRect PixelRectOf(const PictureRef& picture, const Texture& texture) {
    const Rect r = picture.pixelRect;
    // The two edges are rounded, not the width, so pictures that share an edge still share it
    // afterwards. With x 10.4 and width 5.3 the edges become 10 and 16, a width of 6, where
    // rounding the width alone would give 5. Clipping then moves each edge by itself: edges -3 and
    // 7 become 0 and 7.
    int x0 = static_cast<int>(std::lround(r.x)), y0 = static_cast<int>(std::lround(r.y));
    int x1 = static_cast<int>(std::lround(r.x + r.width)), y1 = static_cast<int>(std::lround(r.y + r.height));
    x0 = std::clamp(x0, 0, texture.Width()), x1 = std::clamp(x1, 0, texture.Width());
    y0 = std::clamp(y0, 0, texture.Height()), y1 = std::clamp(y1, 0, texture.Height());
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// Padding goes on both sides, so a 30x20 picture with padding 2 takes a 34x24 cell.
std::vector<PackSize> Padded(const std::vector<PackSize>& inner, int padding) {
    std::vector<PackSize> padded(inner.size());
    for (size_t i = 0; i < inner.size(); ++i) padded[i] = {inner[i].width + 2 * padding, inner[i].height + 2 * padding};
    return padded;
}

// Rounds down but never below one pixel: at scale 0.5 a 5x1 picture becomes 2x1. Scale 0 therefore
// gives 1x1 for every picture, which the last resort in FindLayout relies on.
std::vector<PackSize> Scaled(const std::vector<PackSize>& sizes, float scale) {
    std::vector<PackSize> scaled(sizes.size());
    for (size_t i = 0; i < sizes.size(); ++i)
        scaled[i] = {std::max(1, static_cast<int>(std::floor(static_cast<float>(sizes[i].width) * scale))),
                     std::max(1, static_cast<int>(std::floor(static_cast<float>(sizes[i].height) * scale)))};
    return scaled;
}

// The layout for these sizes, scaling all of them by the largest factor that fits when full size does not.
const CachedLayout* FindLayout(const std::vector<PackSize>& sizes, const RepackSettings& settings) {
    auto& cache = Cache();
    // The size lists are compared in order, so the same pictures gathered in another order count
    // as a different layout. A match must keep the order because positions are later read by
    // picture index.
    for (const CachedLayout& entry : cache)
        if (entry.maxSide == settings.maxAtlasSize && entry.padding == settings.padding && entry.sizes == sizes)
            return &entry;

    CachedLayout made{settings.maxAtlasSize, settings.padding, sizes, {}, 1.0f, sizes};
    if (auto full = PackRectangles(Padded(sizes, settings.padding), settings.maxAtlasSize)) {
        made.layout = std::move(*full);
    } else {
        // Full size has already failed, so high starts at 1. From here on low is the largest scale
        // that fitted (0 until one has) and high the smallest that failed. If 0.5 fits and 0.75
        // does not, the next try is 0.625.
        float low = 0, high = 1;
        std::optional<AtlasLayout> best;
        for (int step = 0; step < SCALE_SEARCH_STEPS; ++step) {
            const float middle = (low + high) / 2;
            if (auto fits = PackRectangles(Padded(Scaled(sizes, middle), settings.padding), settings.maxAtlasSize)) {
                // low and best must change together: the final scale and inner sizes are computed
                // from low and have to match the layout kept in best.
                low = middle;
                best = std::move(fits);
            } else {
                high = middle;
            }
        }
        if (!best) {
            // Even the smallest try failed: one pixel each is the last resort.
            low = 0;
            best = PackRectangles(Padded(Scaled(sizes, 0), settings.padding), settings.maxAtlasSize);
            if (!best) return nullptr;
        }
        made.layout = std::move(*best);
        // Always below 1 on this path, since the search only tries values under its upper end.
        // PackAtlas uses that to choose between resampling and plain copying.
        made.scale = low;
        made.innerSizes = Scaled(sizes, low);
    }
    // Drops the entry added longest ago, even if it was used recently, because a hit does not
    // reorder the list.
    if (cache.size() >= MAX_CACHED_LAYOUTS) cache.erase(cache.begin());
    cache.push_back(std::move(made));
    // Points into the cache vector, so it holds only until the next layout is added or the cache
    // is cleared. PackAtlas finishes with it before either can happen.
    return &cache.back();
}

// Copies the picture with `padding` pixels of its texture's surroundings (clamped at the texture's edges).
void CopyWithSurroundings(const Image& from, IntRect r, Image& to, int toX, int toY, int padding) {
    // Expects r to be non-empty and inside the source, and toX and toY to be at least padding away
    // from the atlas edges; only the surroundings are clamped, not the target.
    const int fromW = from.Width(), fromH = from.Height(), toW = to.Width();
    const uint8_t* source = from.Bytes().data();
    uint8_t* target = to.Bytes().data();
    for (int row = -padding; row < r.height + padding; ++row) {
        const int sy = std::clamp(r.y + row, 0, fromH - 1);
        const uint8_t* sourceRow = source + static_cast<size_t>(sy) * static_cast<size_t>(fromW) * 4;
        // Points at the picture's first inner column, so the left padding is written at negative
        // offsets. That is why col is cast to a signed type below.
        uint8_t* targetRow =
            target + (static_cast<size_t>(toY + row) * static_cast<size_t>(toW) + static_cast<size_t>(toX)) * 4;
        for (int col = -padding; col < 0; ++col) {
            // With padding 2, a picture starting at x 10 gets columns 8 and 9 here, while one
            // starting at x 0 gets column 0 twice.
            const int sx = std::clamp(r.x + col, 0, fromW - 1);
            std::memcpy(targetRow + static_cast<ptrdiff_t>(col) * 4, sourceRow + static_cast<size_t>(sx) * 4, 4);
        }
        std::memcpy(targetRow, sourceRow + static_cast<size_t>(r.x) * 4, static_cast<size_t>(r.width) * 4);
        for (int col = r.width; col < r.width + padding; ++col) {
            const int sx = std::clamp(r.x + col, 0, fromW - 1);
            std::memcpy(targetRow + static_cast<ptrdiff_t>(col) * 4, sourceRow + static_cast<size_t>(sx) * 4, 4);
        }
    }
}

// Resamples the picture (bilinear, within the picture) to width × height and repeats its edge pixels into
// the padding.
void CopyScaled(const Image& from, IntRect r, Image& to, int toX, int toY, int width, int height, int padding) {
    const uint8_t* source = from.Bytes().data();
    uint8_t* target = to.Bytes().data();
    const int fromW = from.Width(), toW = to.Width();
    auto sample = [&](int x, int y, int channel) {
        return static_cast<float>(
            source[(static_cast<size_t>(y) * static_cast<size_t>(fromW) + static_cast<size_t>(x)) * 4 +
                   static_cast<size_t>(channel)]);
    };
    // Source pixels per target pixel. It is at least 1 here, since the scaled sizes never exceed
    // the original ones.
    const float stepX = static_cast<float>(r.width) / static_cast<float>(width);
    const float stepY = static_cast<float>(r.height) / static_cast<float>(height);
    for (int row = -padding; row < height + padding; ++row) {
        // Padding rows take the nearest inner row, which repeats the edge. Sampling never leaves
        // the picture, unlike the full-size copy, which takes in neighbouring pixels.
        const int innerRow = std::clamp(row, 0, height - 1);
        const float fy =
            std::clamp((static_cast<float>(innerRow) + 0.5f) * stepY - 0.5f, 0.0f, static_cast<float>(r.height - 1));
        const int y0 = static_cast<int>(fy), y1 = std::min(y0 + 1, r.height - 1);
        const float ty = fy - static_cast<float>(y0);
        for (int col = -padding; col < width + padding; ++col) {
            const int innerCol = std::clamp(col, 0, width - 1);
            // Maps pixel centre to pixel centre, hence the two halves. Shrinking 10 columns to 5
            // gives a step of 2: column 0 lands on 0.5, an even mix of source columns 0 and 1, and
            // column 4 on 8.5, mixing 8 and 9.
            const float fx =
                std::clamp((static_cast<float>(innerCol) + 0.5f) * stepX - 0.5f, 0.0f, static_cast<float>(r.width - 1));
            // On the last source column x1 would fall outside the picture, so it is held at x0.
            const int x0 = static_cast<int>(fx), x1 = std::min(x0 + 1, r.width - 1);
            const float tx = fx - static_cast<float>(x0);
            uint8_t* out =
                target +
                (static_cast<size_t>(toY + row) * static_cast<size_t>(toW) + static_cast<size_t>(toX + col)) * 4;
            for (int c = 0; c < 4; ++c) {
                const float top = sample(r.x + x0, r.y + y0, c) * (1 - tx) + sample(r.x + x1, r.y + y0, c) * tx;
                const float bottom = sample(r.x + x0, r.y + y1, c) * (1 - tx) + sample(r.x + x1, r.y + y1, c) * tx;
                out[c] = static_cast<uint8_t>(std::lround(std::clamp(top * (1 - ty) + bottom * ty, 0.0f, 255.0f)));
            }
        }
    }
}

// Distinct pictures, in the skin's order, and which one each attachment uses.
struct GatheredPictures {
    std::vector<SourcePicture> pictures;
    // Keyed by the attachment's address, which stays valid because the source skin holds the
    // attachments during the repack. An attachment missing here has no picture in the atlas.
    std::map<const Attachment*, size_t> usedPicture;
};

GatheredPictures GatherPictures(const Skin& source) {
    GatheredPictures gathered;
    std::map<std::tuple<const Texture*, int, int, int, int>, size_t> pictureIndex;
    for (const auto& [key, attachment] : source.GetEntries()) {
        const PictureRef* picture = nullptr;
        if (attachment->Kind() == AttachmentKind::Region)
            picture = &static_cast<const RegionAttachment&>(*attachment).picture;
        if (attachment->Kind() == AttachmentKind::Mesh)
            picture = &static_cast<const MeshAttachment&>(*attachment).picture;
        if (!picture) continue;
        std::shared_ptr<Material> material = picture->GetMaterial();
        if (!material || !material->GetTexture()) continue;
        const std::shared_ptr<Texture>& texture = material->GetTexture();
        const IntRect rect = PixelRectOf(*picture, *texture);
        // Skipped attachments stay out of usedPicture, so RepackSkin hands them to KeptAttachment.
        if (rect.width == 0 || rect.height == 0) continue;
        const auto id = std::make_tuple(texture.get(), rect.x, rect.y, rect.width, rect.height);
        // The index offered is the one the next push_back will fill. If the rectangle is already
        // known, emplace changes nothing and gives the earlier index, so both attachments share
        // one place.
        auto [found, added] = pictureIndex.emplace(id, gathered.pictures.size());
        if (added) gathered.pictures.push_back({texture, rect, {}});
        gathered.usedPicture[attachment.get()] = found->second;
    }
    return gathered;
}

// Lays the pictures out in one atlas (each picture's place written into it) and makes the atlas texture and its
// material in `result`; false, said in one line, when they fit at no scale or the texture cannot be made.
bool PackAtlas(const Skin& source, const std::string& newSkinName, const Material* materialSource,
               const RepackSettings& settings, std::vector<SourcePicture>& pictures, RepackResult& result) {
    std::vector<PackSize> sizes(pictures.size());
    for (size_t i = 0; i < pictures.size(); ++i) sizes[i] = {pictures[i].rect.width, pictures[i].rect.height};
    const CachedLayout* layout = FindLayout(sizes, settings);
    if (!layout) {
        Log::Error("Repack of skin " + source.Name() + ": " + std::to_string(pictures.size()) +
                   " pictures do not fit in a " + std::to_string(settings.maxAtlasSize) + " pixel atlas at any scale");
        return false;
    }
    if (layout->scale < 1)
        Log::Warning("Repack of skin " + source.Name() + ": the pictures do not fit in " +
                     std::to_string(settings.maxAtlasSize) + "x" + std::to_string(settings.maxAtlasSize) +
                     " pixels at full size; packed at scale " + std::to_string(layout->scale));

    Image atlas(layout->layout.width, layout->layout.height);
    for (size_t i = 0; i < pictures.size(); ++i) {
        SourcePicture& picture = pictures[i];
        const PackPosition cell = layout->layout.positions[i];
        const PackSize inner = layout->innerSizes[i];
        // The cell includes the padding, so the picture itself starts one padding further in. This
        // inner rectangle is what the attachments will refer to.
        picture.placed = {cell.x + settings.padding, cell.y + settings.padding, inner.width, inner.height};
        if (layout->scale < 1)
            CopyScaled(picture.texture->Pixels(), picture.rect, atlas, picture.placed.x, picture.placed.y, inner.width,
                       inner.height, settings.padding);
        else
            CopyWithSurroundings(picture.texture->Pixels(), picture.rect, atlas, picture.placed.x, picture.placed.y,
                                 settings.padding);
    }
    result.atlas = Texture::FromImage(std::move(atlas), newSkinName + " atlas");
    if (!result.atlas) return false;
    result.material = Material::CreateFrom(materialSource, newSkinName, result.atlas);
    return true;
}

// An attachment that draws no picture of the atlas, as the new skin keeps it: bounding boxes and points copied
// unless they are to be shared.
std::shared_ptr<Attachment> KeptAttachment(const std::shared_ptr<Attachment>& attachment,
                                           const RepackSettings& settings) {
    if (settings.keepNonRenderingAttachments) return attachment;
    if (attachment->Kind() == AttachmentKind::BoundingBox)
        return std::make_shared<BoundingBoxAttachment>(static_cast<const BoundingBoxAttachment&>(*attachment));
    if (attachment->Kind() == AttachmentKind::Point)
        return std::make_shared<PointAttachment>(static_cast<const PointAttachment&>(*attachment));
    // Other kinds stay shared with the source skin whatever the setting, including regions and
    // meshes whose picture could not be packed.
    return attachment;
}

// A region or mesh drawn from its place in the atlas.
std::shared_ptr<Attachment> AtlasAttachment(const Attachment& attachment, const IntRect& placed,
                                            const std::shared_ptr<Material>& material) {
    const Rect atlasRect{static_cast<float>(placed.x), static_cast<float>(placed.y), static_cast<float>(placed.width),
                         static_cast<float>(placed.height)};
    if (attachment.Kind() == AttachmentKind::Region) {
        auto copy = static_cast<const RegionAttachment&>(attachment).Copy();
        copy->picture.Borrow(material);
        copy->picture.pixelRect = atlasRect;
        return copy;
    }
    // Neither a region nor checked again: only attachments listed in usedPicture come here, and
    // those are regions or meshes.
    const auto& mesh = static_cast<const MeshAttachment&>(attachment);
    std::shared_ptr<MeshAttachment> copy = mesh.NewLinkedMesh();
    // Must come before the next two lines, which replace the material and rectangle it brings
    // along.
    copy->picture = mesh.picture;
    copy->picture.Borrow(material);
    copy->picture.pixelRect = atlasRect;
    return copy;
}

} // namespace

void ClearRepackCache() { Cache().clear(); }

RepackResult RepackSkin(const Skin& source, const std::string& newSkinName, const Material* materialSource,
                        const RepackSettings& given) {
    RepackSettings settings = given;
    if (settings.clearCache) ClearRepackCache();
    if (settings.mipmaps)
        Log::Warning("Repack of skin " + source.Name() + ": mipmaps are not supported; built without");
    // Clamped before anything is looked up, so the cache key holds the values really used:
    // requests for 9000 and 8192 share a layout.
    settings.maxAtlasSize = std::clamp(settings.maxAtlasSize, 1, 8192);
    settings.padding = std::clamp(settings.padding, 0, 64);

    GatheredPictures gathered = GatherPictures(source);
    RepackResult result;
    // With no pictures the packing is skipped and the atlas and material stay null. If packing
    // fails, an empty result is returned, without a skin or a half-made atlas.
    if (!gathered.pictures.empty() &&
        !PackAtlas(source, newSkinName, materialSource, settings, gathered.pictures, result))
        return {};

    result.skin = std::make_shared<Skin>(newSkinName);
    // An attachment stored under several keys is looked up each time, so a packed one gets a
    // separate copy per key, all pointing at the same place in the atlas.
    for (const auto& [key, attachment] : source.GetEntries()) {
        auto used = gathered.usedPicture.find(attachment.get());
        result.skin->SetAttachment(
            key.first, key.second,
            used == gathered.usedPicture.end()
                ? KeptAttachment(attachment, settings)
                : AtlasAttachment(*attachment, gathered.pictures[used->second].placed, result.material));
    }
    return result;
}

} // namespace Engine::Skeleton
