// Drawing a frame like the home screen with SDL's software renderer at 1920x1080 (the headless renderer, and
// the one a window uses without graphics hardware): a full-screen background, eight rigs of 40 slots each
// (one picture sheet per rig, the bones turned so most parts are drawn as triangles), 20 UI pictures and 10
// texts. Measured against one full-screen copy of an opaque picture on the same renderer, the two taken in
// turn many times; the figure is the ratio of the medians. Goal: at most 3x.
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/io/Png.h"
#include "engine/platform/Application.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderContext.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/skeleton/Material.h"
#include "engine/skeleton/RigLoader.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using namespace Engine;

// Shared by the platform's screen size, the background and both measured copies, so all of them
// cover the same number of pixels and the ratio compares like with like.
constexpr int WIDTH = 1920, HEIGHT = 1080;
// Must not exceed 40, the 8 x 5 cells of the sheet: a slot's cell is column i % 8 and row i / 8,
// so slot 40 would fall in a sixth row below the picture.
constexpr int SLOTS = 40;
constexpr int CELL = 64; // picture sheet cells: 8 x 5 of 64 px

// With opaque false the alpha is a hard-edged ellipse, otherwise it is 255 everywhere. The pointer
// steps four bytes a pixel across all rows, which relies on the rows being packed without padding.
Image Gradient(int width, int height, bool opaque) {
    Image image(width, height);
    uint8_t* p = image.Bytes().data();
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x, p += 4) {
            // The integer steps keep red within 20 to 59 and green within 20 to 49, so neither can
            // overflow a byte.
            p[0] = static_cast<uint8_t>(20 + x * 40 / width), p[1] = static_cast<uint8_t>(20 + y * 30 / height),
            p[2] = 70;
            const float dx = (static_cast<float>(x) + 0.5f) / static_cast<float>(width) - 0.5f,
                        dy = (static_cast<float>(y) + 0.5f) / static_cast<float>(height) - 0.5f;
            // The offsets run from -0.5 to 0.5, so the cut is at a radius of about 0.447 of the
            // picture's size. The middle of an edge gives about 0.25 and is already transparent.
            p[3] = opaque ? 255 : (dx * dx + dy * dy < 0.2f ? 255 : 0);
        }
    return image;
}

// A sheet of 40 rounded parts in different colours with soft edges.
Image PartSheet() {
    Image sheet(CELL * 8, CELL * 5);
    for (int i = 0; i < SLOTS; ++i) {
        const int cx = (i % 8) * CELL, cy = (i / 8) * CELL;
        const float f = static_cast<float>(i);
        // At the last slot, 39, this gives red 0.963 and green 0.315, and blue never passes 0.46,
        // so every tone stays within 0 to 1.
        const Color tone{0.3f + 0.017f * f, 0.9f - 0.015f * f, 0.4f + 0.01f * static_cast<float>(i % 7), 1};
        for (int y = 0; y < CELL; ++y)
            for (int x = 0; x < CELL; ++x) {
                const float dx = (static_cast<float>(x) + 0.5f) / static_cast<float>(CELL) - 0.5f,
                            dy = (static_cast<float>(y) + 0.5f) / static_cast<float>(CELL) - 0.5f;
                const float d = std::sqrt(dx * dx + dy * dy);
                // Alpha is full up to d = 0.417 and falls to 0 at 0.5, a soft rim about 5 px wide
                // in a 64 px cell; d = 0.45 gives 0.6.
                const float a = std::clamp((0.5f - d) * 12, 0.0f, 1.0f);
                sheet.SetPixel(cx + x, cy + y, {tone.r, tone.g, tone.b, a});
            }
    }
    return sheet;
}

// A rig of 40 slots on a chain of bones that sway, each slot a region from the one sheet.
std::string RigText() {
    // The root is already in the list, so each bone below can start with a comma; the slot and
    // attachment lists start empty and skip it for the first entry.
    std::string bones = R"({"name": "root"})", slots, attachments;
    for (int i = 0; i < SLOTS; ++i) {
        const std::string bone = "b" + std::to_string(i);
        // This makes ten chains of four bones: b37 hangs on b27, b17, b7 and then the root. A
        // parent is always listed before its children.
        const std::string parent = i < 10 ? "root" : "b" + std::to_string(i - 10);
        const int x = (i % 10 - 5) * 12, y = i < 10 ? 40 : 45;
        bones += R"(, {"name": ")" + bone + R"(", "parent": ")" + parent + R"(", "x": )" + std::to_string(x) +
                 R"(, "y": )" + std::to_string(y) + R"(, "rotation": )" + std::to_string((i * 37) % 90 - 45) + "}";
        slots += std::string(i ? ", " : "") + R"({"name": "s)" + std::to_string(i) + R"(", "bone": ")" + bone +
                 R"(", "attachment": "part"})";
        // Slot 13 takes the cell at 320, 64 and is sized 43 x 59. Sizes differ from the 64 px cell
        // and from slot to slot, so the parts are scaled as well as turned.
        attachments += std::string(i ? ", " : "") + R"({"slot": "s)" + std::to_string(i) +
                       R"(", "name": "part", "picture": "sheet", "rect": [)" + std::to_string((i % 8) * CELL) + ", " +
                       std::to_string((i / 8) * CELL) + ", " + std::to_string(CELL) + ", " + std::to_string(CELL) +
                       R"(], "width": )" + std::to_string(34 + (i * 13) % 40) + R"(, "height": )" +
                       std::to_string(40 + (i * 7) % 36) + "}";
    }
    std::string sway;
    // Only every third bone has keys of its own; the others move when a bone above them in their
    // chain does. The last value equals the first and falls at the animation's duration, so the
    // loop has no jump.
    for (int i = 0; i < SLOTS; i += 3)
        sway += std::string(i ? ", " : "") + R"({"bone": "b)" + std::to_string(i) +
                R"(", "rotate": [{"time": 0, "value": 0}, {"time": 1, "value": 12}, {"time": 2, "value": 0}]})";
    return R"({"name": "bench", "bones": [)" + bones + R"(], "slots": [)" + slots +
           R"(], "skins": [{"name": "default", "attachments": [)" + attachments +
           R"(]}], "animations": [{"name": "Idle", "duration": 2, "bones": [)" + sway + "]}]}";
}

UI::Image* AddImage(GameObject* canvas, const std::shared_ptr<Sprite>& sprite, Vector2 position, Vector2 size) {
    GameObject* object = GameObject::Create("Picture", canvas);
    auto* image = object->AddComponent<UI::Image>();
    image->rectTransform().SetAnchoredPosition(position);
    image->rectTransform().SetSizeDelta(size);
    image->SetSprite(sprite);
    return image;
}

// Filled by BuildFrame so that main can switch the rigs off for its last measurement; used only
// before the world is reset.
std::vector<GameObject*> g_Rigs;

void BuildFrame() {
    GameObject::Create("Camera")->AddComponent<Camera>()->SetBackgroundColor(Color::Black());
    // The world is drawn before the UI: the background is a world picture behind the rigs (100 px a unit).
    auto* background = GameObject::Create("Background")->AddComponent<SpriteRenderer>();
    background->SetSprite(Sprite::Create(Texture::FromImage(Gradient(WIDTH, HEIGHT, true), "background")));
    background->SetOrderInLayer(-100);

    auto sheet = Texture::FromImage(PartSheet(), "sheet");
    auto material = Skeleton::Material::Create("sheet", sheet);
    // The resolver ignores the picture name because the rig has a single sheet. All eight rigs
    // share this data and its material.
    auto data = Skeleton::ParseRig(RigText(), "bench rig", [&](const std::string&) { return material; });
    for (int i = 0; i < 8; ++i) {
        GameObject* rig = GameObject::Create("Rig " + std::to_string(i));
        g_Rigs.push_back(rig);
        // The rigs span x from -7.5 to 7.55 and alternate between y -2.5 and -1.
        rig->transform().SetLocalPosition(
            {-7.5f + 2.15f * static_cast<float>(i), -2.5f + static_cast<float>(i % 2) * 1.5f, 0});
        auto* animation = rig->AddComponent<Skeleton::SkeletonAnimation>();
        animation->SetSkeletonData(data);
        animation->GetAnimationState()->SetAnimation(0, "Idle", true);
        // Speeds from 0.7 to 1.4 let the rigs drift apart, so they do not all show the same pose.
        animation->timeScale = 0.7f + 0.1f * static_cast<float>(i);
    }

    GameObject* front = GameObject::Create("Front");
    front->AddComponent<UI::Canvas>();
    auto icon = Sprite::Create(Texture::FromImage(Gradient(160, 160, false), "icon"));
    // Neighbours are 92 apart but 140 wide and 120 apart in height, so their boxes overlap at the
    // corners, while those in the same row stay clear of each other.
    for (int i = 0; i < 20; ++i)
        AddImage(front, icon, {-880.0f + 92.0f * static_cast<float>(i), 440.0f - static_cast<float>(i % 2) * 120.0f},
                 {140, 140});
    for (int i = 0; i < 10; ++i) {
        GameObject* object = GameObject::Create("Label", front);
        auto* text = object->AddComponent<UI::Text>();
        text->rectTransform().SetAnchoredPosition(
            {-700.0f + 160.0f * static_cast<float>(i), -460.0f + static_cast<float>(i % 3) * 50.0f});
        text->rectTransform().SetSizeDelta({300, 60});
        text->SetFontSize(36);
        // Even labels carry a colour tag and odd ones are plain, so both kinds of text are in the
        // frame.
        text->SetText(i % 2 ? "Happy Halloween!" : "<color=#FFA030>Boo</color> and friends");
        text->SetColor({1, 0.95f, 0.8f, 1});
    }
}

// SDL may queue draw commands, so the flush belongs inside the timed span; without it the time
// could cover the queueing and leave out the drawing.
template <typename Work> double Milliseconds(SDL_Renderer* renderer, Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    SDL_RenderFlush(renderer);
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Takes a copy because nth_element reorders it. The list must not be empty; with an even count the
// result is the upper of the two middle values.
double Median(std::vector<double> times) {
    std::nth_element(times.begin(), times.begin() + static_cast<long>(times.size() / 2), times.end());
    return times[times.size() / 2];
}

} // namespace

// The goal is only printed: the exit code is 1 when there is no SDL renderer and 0 otherwise,
// whatever the ratio.
int main() {
    HeadlessPlatform platform(WIDTH, HEIGHT);
    // The cast gives null both for a missing renderer and for one of another kind.
    auto* renderer = dynamic_cast<SdlRenderer*>(platform.GetRenderer());
    if (!renderer) {
        std::fprintf(stderr, "drawing_bench: no software renderer\n");
        return 1;
    }
    ApplicationSettings settings;
    Application app(platform, settings);
    BuildFrame();
    for (int i = 0; i < 3; ++i) app.RunFrame(); // pictures uploaded, texts made

    SDL_Renderer* native = renderer->Native();
    auto opaque = Texture::FromImage(Gradient(WIDTH, HEIGHT, true), "full-screen copy");
    auto blended = Texture::FromImage(Gradient(WIDTH, HEIGHT, false), "full-screen copy with alpha");
    const std::array<Vector2, 4> screen{Vector2{0, 0}, Vector2{WIDTH, 0}, Vector2{WIDTH, HEIGHT}, Vector2{0, HEIGHT}};
    // Each copy sets up its own context, so that small cost is part of the baseline.
    auto copy = [&](Texture* texture) {
        RenderContext context(native, {WIDTH, HEIGHT});
        context.UseScreenSpace();
        context.DrawQuad(texture, screen, {0, 0, 1, 1}, Color::White());
    };
    // One untimed draw of each picture keeps any first-use work out of the samples.
    copy(opaque.get());
    copy(blended.get());

    std::vector<double> copies, blendedCopies, frames;
    int drawCalls = 0;
    // Taking the three in turn spreads a slow spell of the machine over all of them, and an odd
    // count gives a true middle sample.
    for (int i = 0; i < 201; ++i) {
        app.RunFrame(); // the rigs move on (not timed)
        copies.push_back(Milliseconds(native, [&] { copy(opaque.get()); }));
        frames.push_back(Milliseconds(native, [&] { renderer->RenderFrame(); }));
        blendedCopies.push_back(Milliseconds(native, [&] { copy(blended.get()); }));
        drawCalls = renderer->LastDrawCalls();
    }
    const double copyMs = Median(copies), blendedMs = Median(blendedCopies), frameMs = Median(frames);
    std::printf("full-screen copy of an opaque picture: median %.3f ms (with alpha blending: %.3f ms)\n", copyMs,
                blendedMs);
    std::printf(
        "home-screen frame (background, 8 rigs x %d slots, 20 pictures, 10 texts): median %.3f ms, %d submissions\n",
        SLOTS, frameMs, drawCalls);
    // A 6 ms frame against a 2 ms copy prints 3.00 and just meets the goal.
    std::printf("frame / copy = %.2f (goal: at most 3)\n", frameMs / copyMs);
    // On a busy machine the fastest of each says more about the drawing itself than the medians do.
    std::printf("fastest frame / fastest copy = %.2f (%.3f / %.3f ms)\n",
                *std::min_element(frames.begin(), frames.end()) / *std::min_element(copies.begin(), copies.end()),
                *std::min_element(frames.begin(), frames.end()), *std::min_element(copies.begin(), copies.end()));
    // The variable holds the path of the PNG to write. The frame is drawn again first because the
    // loop ended with the blended copy on top of it.
    if (const char* shot = std::getenv("DRAWING_BENCH_RIGS_SCREENSHOT")) {
        renderer->RenderFrame();
        if (auto pixels = renderer->ReadPixels()) SavePngFile(shot, *pixels);
    }
    // What the rigs take: the same frame without them.
    for (GameObject* rig : g_Rigs) rig->SetActive(false);
    // Lets the application take in the change before timing starts.
    app.RunFrame();
    std::vector<double> withoutRigs;
    for (int i = 0; i < 101; ++i) withoutRigs.push_back(Milliseconds(native, [&] { renderer->RenderFrame(); }));
    // The difference from the earlier frame median is roughly the rigs' share: 5 ms with them and
    // 2 ms without means about 3 ms.
    std::printf("the same frame without the rigs: median %.3f ms\n", Median(withoutRigs));
    // Taken with the rigs switched off, so this picture shows only the background, pictures and
    // texts.
    if (const char* shot = std::getenv("DRAWING_BENCH_SCREENSHOT")) {
        renderer->RenderFrame();
        if (auto pixels = renderer->ReadPixels()) SavePngFile(shot, *pixels);
    }
    // Done while the application and platform, both locals of main, still exist.
    World::Current().Reset();
    return 0;
}
