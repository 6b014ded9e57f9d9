/*
 * Draws the cast into PNG contact sheets: one of outfits per character, one of face masks per
 * matching face record, and one palette of the paint items. RenderCast loads the catalogues, walks
 * the character records and lets CastRenderer draw each sheet. For the character sheets a single
 * rig object is given a new skin for each cell and drawn into the Sheet's image, while a text file
 * per character says what each cell shows. A sheet that fails makes the result 1 but does not stop
 * the others.
 */
#include "character/CastContactSheets.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "character/CastCatalogues.h"
#include "character/RigPicture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/AssetFolder.h"
#include "engine/io/Png.h"
#include "engine/render/Image.h"
#include "engine/skeleton/AttachmentRemap.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonData.h"

namespace Mooncap::Character {

namespace {
namespace fs = std::filesystem;
using Engine::Color;
using Engine::Image;

constexpr int CELL_WIDTH = 340; // pixels, 100 per world unit
constexpr int CELL_HEIGHT = 660;
constexpr int HEAD_CELL = 300;
constexpr int COLUMNS = 6;
constexpr float FEET_Y = 40;                               // pixels above a cell's bottom edge
const Color SHEET_BACKGROUND{0.106f, 0.122f, 0.294f, 1};   // night #1B1F4B
const Color CELL_BACKGROUND{0.169f, 0.196f, 0.439f, 1};    // mid #2B3270
const Color PALETTE_BACKGROUND{0.965f, 0.871f, 0.580f, 1}; // crater #F6DE94

// A picture of the whole sheet: cells on a grid, drawn straight into an RGBA image (row 0 at the top).
class Sheet {
public:
    // The member order matters: m_Columns must be set before m_Image, whose size is computed from
    // it. Rows are rounded up, so 8 cells of 340 by 660 in 6 columns give 2 rows and an image of
    // 12 + 6 * 352 = 2124 by 12 + 2 * 672 = 1356 pixels. At least one column is kept, so no cells
    // at all does not divide by zero.
    Sheet(int cells, int cellWidth, int cellHeight, int columns = COLUMNS, Color cellBackground = CELL_BACKGROUND)
        : m_CellW(cellWidth), m_CellH(cellHeight), m_Columns(std::max(1, std::min(cells, columns))),
          m_Image(Pad + m_Columns * (cellWidth + Pad),
                  Pad + ((cells + m_Columns - 1) / m_Columns) * (cellHeight + Pad)) {
        Fill(0, 0, m_Image.Width(), m_Image.Height(), SHEET_BACKGROUND);
        for (int i = 0; i < cells; ++i) Fill(CellX(i), CellY(i), m_CellW, m_CellH, cellBackground);
    }
    int CellX(int i) const { return Pad + (i % m_Columns) * (m_CellW + Pad); }
    // Cells run left to right, then down. With 6 columns of 340 by 660 cells, cell 7 is column 1
    // of row 1 and starts at (364, 684).
    int CellY(int i) const { return Pad + (i / m_Columns) * (m_CellH + Pad); }
    Image& Pixels() { return m_Image; }

    void Fill(int x0, int y0, int w, int h, Color c) {
        for (int y = y0; y < y0 + h; ++y)
            for (int x = x0; x < x0 + w; ++x) m_Image.SetPixel(x, y, c);
    }
    // The right and bottom edges are exclusive, so the padding between cells belongs to no cell.
    bool InCell(int cell, int x, int y) const {
        return x >= CellX(cell) && y >= CellY(cell) && x < CellX(cell) + m_CellW && y < CellY(cell) + m_CellH;
    }
    // Where a rig stands in a cell: `origin` is the cell pixel of world (0, 0), y up; nothing leaves the cell.
    RigPlacement InCell(int cell, float originX, float originY) const {
        // The origin is in pixels of the whole sheet, so callers add CellX and CellY themselves.
        // The last four values are the cell's rectangle.
        return {{originX, originY},
                100.0f,
                {static_cast<float>(CellX(cell)), static_cast<float>(CellY(cell)), static_cast<float>(m_CellW),
                 static_cast<float>(m_CellH)}};
    }

    static constexpr int Pad = 12;

private:
    int m_CellW, m_CellH, m_Columns;
    Image m_Image;
};

// Fills the triangles of a posed rig into a cell; `origin` is the cell pixel of world (0, 0), y up.
void DrawRig(Engine::Skeleton::SkeletonAnimation& rig, Sheet& sheet, int cell, float originX, float originY) {
    DrawRigInto(rig, sheet.Pixels(), sheet.InCell(cell, originX, originY));
}

// Scales the sprite so that its longer side is `size` pixels and centres it: a 220 by 110 picture
// at size 110 is drawn 110 by 55.
void DrawSprite(const Engine::Sprite& sprite, Sheet& sheet, int cell, float centreX, float centreY, float size,
                Color tint) {
    const Image& picture = sprite.GetTexture()->Pixels();
    const auto rect = sprite.PixelRect();
    const float scale = size / std::max(rect.width, rect.height);
    const int w = static_cast<int>(rect.width * scale), h = static_cast<int>(rect.height * scale);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Walks the target pixels and looks back for the nearest source pixel, so an enlarged
            // picture has no holes. The rectangle's offset is added because a sprite may be just a
            // part of its texture.
            const Color t = picture.GetPixel(static_cast<int>(rect.x + static_cast<float>(x) / scale),
                                             static_cast<int>(rect.y + static_cast<float>(y) / scale));
            const int px = static_cast<int>(centreX) - w / 2 + x, py = static_cast<int>(centreY) - h / 2 + y;
            if (!sheet.InCell(cell, px, py)) continue;
            BlendPixel(sheet.Pixels(), px, py, {t.r * tint.r, t.g * tint.g, t.b * tint.b, t.a * tint.a});
        }
}

// What a character wears in one cell: its current costume from the catalogue with the costume's parts put on
// by the wearing rules (exclusions, then undergarments where nothing covers the body).
struct Look {
    std::string label;
    // Copies of the catalogue's records, since dressing rewrites them in place.
    CostumeDataList slots;
};

// An empty skin name and "default" both mean that nothing is worn in the slot.
bool Worn(const CostumeData& c) { return !c.SkinToWearType.empty() && c.SkinToWearType != "default"; }

// Changes the records behind the pointers, so `slots` must hold copies and not the catalogue's own
// records.
void DressInner(const CharacterDressupData& record, CostumeDataList& slots) {
    auto worn = [&](CostumePartType p) {
        return std::any_of(slots.begin(), slots.end(),
                           [&](const CostumeDataPtr& s) { return s->SubCostumeType == p && Worn(*s); });
    };
    auto setInner = [&](CostumePartType inner) {
        // Without a garment of this type the slot stays as it is.
        const CostumeData* garment = record.GetInnerCostumeByType(inner);
        for (auto& s : slots)
            if (garment && s->SubCostumeType == inner) {
                s->SkinToWearType = garment->SkinToWearType;
                return;
            }
    };
    // Part types numbered 9 and up are emptied first, so that nothing worn there in the copied
    // outfit remains once an outer garment covers it.
    for (auto& s : slots)
        if (static_cast<int>(s->SubCostumeType) >= 9) s->SkinToWearType = "default";
    // A jumpsuit stands in for hoodie, pants and shirt together, but not for shoes: a jumpsuit
    // worn without shoes gets InnerShoes and no other inner garment.
    if (!worn(CostumePartType::Jumpsuit)) {
        if (!worn(CostumePartType::Hoodie)) setInner(CostumePartType::InnerHoodie);
        if (!worn(CostumePartType::Pant)) setInner(CostumePartType::InnerShort);
        if (!worn(CostumePartType::Shirt)) setInner(CostumePartType::InnerTshirt);
    }
    if (!worn(CostumePartType::Shoes)) setInner(CostumePartType::InnerShoes);
}

// Gives the own outfit first, exactly as recorded and without DressInner, then one look for each
// distinct costume in the order the costumes first appear. There is thus at least one look, even
// for a character without costumes.
std::vector<Look> LooksOf(const CharacterDressupData& record) {
    std::vector<Look> looks;
    CostumeDataList own;
    for (const auto& s : record.CurrentCostumeDatas) own.push_back(CopyOf(*s));
    looks.push_back({"own outfit", own});
    std::vector<CostumeType> costumes;
    for (const auto& c : record.AllCostumesData)
        if (std::find(costumes.begin(), costumes.end(), c->MainCostumeType) == costumes.end())
            costumes.push_back(c->MainCostumeType);
    for (CostumeType costume : costumes) {
        CostumeDataList slots;
        // Each costume starts from new copies of the own outfit. Sharing the records would carry
        // one costume's changes into the next look and into the first one.
        for (const auto& s : own) slots.push_back(CopyOf(*s));
        // Parts are put on in catalogue order, so a later part can take off an earlier one of the
        // same costume, and of two parts of one type the later wins.
        for (const auto& part : record.AllCostumesData) {
            if (part->MainCostumeType != costume) continue;
            for (auto& s : slots) {
                for (CostumePartType removed : part->RemoveSubCostumeParts)
                    if (s->SubCostumeType == removed) s->SkinToWearType = "default";
            }
            // Comes after the removals, so a part that lists its own type still ends up worn. The
            // whole record is replaced, which brings the part's HideSlots along with its skin. A
            // type without a slot in the own outfit is not shown.
            for (auto& s : slots)
                if (s->SubCostumeType == part->SubCostumeType) s = CopyOf(*part);
        }
        // Has to wait until all parts are on, because only then is it known what is left
        // uncovered.
        DressInner(record, slots);
        looks.push_back({std::string(ToString(costume)), slots});
    }
    return looks;
}

// Merges the default skin and the named ones into a new skin, so that Masks can replace an
// attachment in it without changing the rig data's skins.
std::shared_ptr<Engine::Skeleton::Skin> SkinOf(const Engine::Skeleton::SkeletonData& data,
                                               const std::vector<std::string>& names) {
    auto skin = std::make_shared<Engine::Skeleton::Skin>("CharacterSkin");
    skin->CopyAttachmentsFrom(data.DefaultSkin().get());
    for (const std::string& name : names) skin->CopyAttachmentsFrom(data.FindSkin(name).get());
    return skin;
}

bool Save(const Image& image, const fs::path& file) {
    if (Engine::SavePngFile(file.string(), image)) return true;
    Engine::Log::Error("RenderCast: could not write " + file.string());
    return false;
}

class CastRenderer {
public:
    CastRenderer(const CastCatalogues& cast, fs::path dir) : m_Cast(cast), m_Dir(std::move(dir)) {}

    // Draws one cell per look and adds a line per cell to the notes. When the rig does not load it
    // returns false before any sheet is made.
    bool Character(const CharacterDressupData& record, std::ofstream& notes) {
        auto data = CharacterTemplates::LoadRig(Engine::AssetFolder::Path(), "rigs/characters/cast.json");
        if (!data) return false;
        const auto looks = LooksOf(record);
        Sheet sheet(static_cast<int>(looks.size()), CELL_WIDTH, CELL_HEIGHT);
        Engine::GameObject* object = Engine::GameObject::Create("ContactSheetRig");
        auto* rig = object->AddComponent<Engine::Skeleton::SkeletonAnimation>();
        rig->SetSkeletonData(data);
        object->transform().SetLocalScale({record.CharacterScale, record.CharacterScale, 1});
        for (size_t i = 0; i < looks.size(); ++i) {
            // Body and head come first, then the skin of each worn slot.
            std::vector<std::string> skins{record.CharacterBodySkin, record.CharacterHeadSkin};
            for (const auto& s : looks[i].slots)
                if (Worn(*s)) skins.push_back(s->SkinToWearType);
            rig->GetSkeleton()->SetSkin(SkinOf(*data, skins));
            // The rig is reused from cell to cell, so the slots go back to their setup pose before
            // the alphas are set. In the other order the reset would undo the hiding below, and
            // without it slots hidden for one look would stay hidden in the next.
            rig->GetSkeleton()->SetSlotsToSetupPose();
            // Outfits are shown without a face mask; the masks have their own sheet.
            if (auto* mask = rig->GetSkeleton()->FindSlot("face_mask")) mask->SetAlpha(0);
            // A slot emptied by an exclusion still carries its old HideSlots, so the lists of
            // unworn slots are passed over.
            for (const auto& s : looks[i].slots)
                if (Worn(*s))
                    for (const std::string& hidden : s->HideSlots)
                        if (auto* slot = rig->GetSkeleton()->FindSlot(hidden)) slot->SetAlpha(0);
            const int cell = static_cast<int>(i);
            // World (0, 0) lies at the middle of the cell's width, 40 pixels above its bottom
            // edge: pixel (182, 632) for cell 0.
            DrawRig(*rig, sheet, cell, static_cast<float>(sheet.CellX(cell) + CELL_WIDTH / 2),
                    static_cast<float>(sheet.CellY(cell) + CELL_HEIGHT) - FEET_Y);
            notes << ToString(record.CharacterType) << ".png cell " << i + 1 << ": " << looks[i].label << "\n";
        }
        Engine::Object::Destroy(object);
        return Save(sheet.Pixels(), m_Dir / (std::string(ToString(record.CharacterType)) + ".png"));
    }

    // Draws the bare head in the first cell and one mask in each cell after it. A character
    // without a mask list gets a sheet of one cell.
    bool Masks(const CharacterFacePaintData& face, std::ofstream& notes) {
        auto data = CharacterTemplates::LoadRig(Engine::AssetFolder::Path(), face.HeadRig);
        if (!data) return false;
        const auto* masks = m_Cast.paint->GetAllFaceMask(face.CharacterType);
        const int cells = 1 + (masks ? static_cast<int>(masks->size()) : 0);
        Sheet sheet(cells, HEAD_CELL, HEAD_CELL);
        Engine::GameObject* object = Engine::GameObject::Create("ContactSheetHead");
        auto* rig = object->AddComponent<Engine::Skeleton::SkeletonAnimation>();
        rig->SetSkeletonData(data);
        const std::string headSkin = std::string(ToString(face.CharacterType)) + "_Head";
        for (int i = 0; i < cells; ++i) {
            // Built anew for each cell, so the mask of the previous cell is gone.
            auto skin = SkinOf(*data, {headSkin});
            const int slot = data->FindSlotIndex(face.FaceMaskSlot);
            const bool masked = i > 0;
            if (masked) {
                // Cell 0 has no mask, so cell i shows mask i - 1. The list cannot be null here, as
                // a null list gives one cell only.
                const auto& mask = (*masks)[static_cast<size_t>(i - 1)];
                auto source = skin->GetAttachment(slot, face.FaceMaskSlotKey);
                // A mask has the face picture's pixels, more than the rig's units: it takes the slot's size.
                Engine::Skeleton::RemapOptions options;
                options.useSpriteSize = false;
                // The attachment already in the slot supplies the shape and the mask only the
                // picture. If either is absent, the cell keeps what the head skin has there.
                if (source && mask.FaceMaskSprite)
                    skin->SetAttachment(
                        slot, face.FaceMaskSlotKey,
                        Engine::Skeleton::CloneOntoSprite(*source, mask.FaceMaskSprite, nullptr, options));
                notes << ToString(face.CharacterType) << "_masks.png cell " << i + 1 << ": " << ToString(mask.MaskType)
                      << "\n";
            } else {
                notes << ToString(face.CharacterType) << "_masks.png cell 1: no mask\n";
            }
            rig->GetSkeleton()->SetSkin(skin);
            rig->GetSkeleton()->SetSlotsToSetupPose();
            // Set after the reset to the setup pose, for the same reason as in Character.
            if (auto* s = rig->GetSkeleton()->FindSlot(face.FaceMaskSlot)) s->SetAlpha(masked ? 1.0f : 0.0f);
            // The origin is 20 pixels below the cell's centre, since y grows downwards in the
            // image: pixel (162, 182) for cell 0.
            DrawRig(*rig, sheet, i, static_cast<float>(sheet.CellX(i) + HEAD_CELL / 2),
                    static_cast<float>(sheet.CellY(i) + HEAD_CELL / 2 + 20));
        }
        Engine::Object::Destroy(object);
        return Save(sheet.Pixels(), m_Dir / (std::string(ToString(face.CharacterType)) + "_masks.png"));
    }

    bool Palette() {
        const auto& paint = *m_Cast.paint;
        // A null list counts as empty, so its row shows only the bare cells.
        const size_t colours = paint.m_Colors ? paint.m_Colors->size() : 0;
        const size_t glitters = paint.m_Glitters ? paint.m_Glitters->size() : 0;
        const size_t stamps = paint.m_Stamps ? paint.m_Stamps->size() : 0;
        const int rowCells = 10;
        // A light ground, so that the dark colours and glitters show.
        Sheet sheet(rowCells * 4, 140, 140, rowCells, PALETTE_BACKGROUND);
        // 70 is half of the 140 pixel cell, and the two have to change together.
        auto centre = [&](int cell, float& x, float& y) {
            x = static_cast<float>(sheet.CellX(cell) + 70);
            y = static_cast<float>(sheet.CellY(cell) + 70);
        };
        // Rows of ten, one per kind, in palette order: colours, glitter buttons, glitter brushes, stamps.
        auto cellAt = [&](int row, size_t i) { return row * rowCells + static_cast<int>(i); };
        float x = 0, y = 0;
        for (size_t i = 0; i < colours; ++i) {
            const auto& c = (*paint.m_Colors)[i];
            centre(cellAt(0, i), x, y);
            // The sprite is multiplied by the item's own colour. An item without a sprite leaves
            // its cell bare.
            if (c.ColorSprite) DrawSprite(*c.ColorSprite, sheet, cellAt(0, i), x, y, 110, c.Color);
        }
        // One glitter fills two cells of the same column: glitter 3 has its button in cell 13 and
        // its brush in cell 23.
        for (size_t i = 0; i < glitters; ++i) {
            const auto& g = (*paint.m_Glitters)[i];
            centre(cellAt(1, i), x, y);
            if (g.GlitterUISprite) DrawSprite(*g.GlitterUISprite, sheet, cellAt(1, i), x, y, 110, g.GetGlitterColor());
            centre(cellAt(2, i), x, y);
            if (g.GlitterSprite) DrawSprite(*g.GlitterSprite, sheet, cellAt(2, i), x, y, 110, g.GetGlitterColor());
        }
        for (size_t i = 0; i < stamps; ++i) {
            const auto& s = (*paint.m_Stamps)[i];
            centre(cellAt(3, i), x, y);
            // White as the tint leaves the stamp's own colours unchanged.
            if (s.Stamp) DrawSprite(*s.Stamp, sheet, cellAt(3, i), x, y, 120, Color::White());
        }
        return Save(sheet.Pixels(), m_Dir / "palette.png");
    }

private:
    // Held by reference, so the catalogues must outlive the renderer; RenderCast declares them
    // before it.
    const CastCatalogues& m_Cast;
    fs::path m_Dir;
};
} // namespace

// Returns 0 when the catalogues loaded completely and each sheet was written, otherwise 1.
int RenderCast(const std::string& dir) {
    std::error_code ec;
    // With an error code passed in, a failure is reported rather than thrown, and a folder that
    // already exists is no error.
    fs::create_directories(dir, ec);
    if (ec) {
        Engine::Log::Error("RenderCast: cannot create " + dir + ": " + ec.message());
        return 1;
    }
    // Loads its own set instead of the shared one, so the sheets show the files and not costumes
    // or masks changed in memory.
    const CastCatalogues cast = LoadCastCatalogues(Engine::AssetFolder::Path());
    if (!cast.complete) Engine::Log::Error("RenderCast: the cast's catalogues did not all load (see above)");
    CastRenderer renderer(cast, dir);
    // An incomplete load already settles the result as 1, but what did load is still drawn.
    bool ok = cast.complete;
    if (cast.characters->DressupDatas)
        for (const auto& record : *cast.characters->DressupDatas) {
            // One notes file per character, taking the lines of both the outfit sheet and the mask
            // sheet.
            std::ofstream notes(fs::path(dir) / (std::string(ToString(record.CharacterType)) + ".txt"));
            // The call stands to the left of &&, so it still runs after an earlier sheet has
            // failed.
            ok = renderer.Character(record, notes) && ok;
            if (const auto* faces = cast.characters->GetCharacterFaces())
                for (const auto& face : *faces)
                    if (face.CharacterType == record.CharacterType) ok = renderer.Masks(face, notes) && ok;
        }
    ok = renderer.Palette() && ok;
    Engine::Log::Info(std::string("RenderCast: contact sheets ") + (ok ? "written to " : "incomplete in ") + dir);
    return ok ? 0 : 1;
}

} // namespace Mooncap::Character
