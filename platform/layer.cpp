// The layer's operations: draw state, images, input queries, pacing and time,
// on top of the current back end.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "assets/asset_names.h"
#include "assets/registry.h"
#include "platform/backend.h"
#include "platform/decoded_pictures.h"
#include "platform/headless_backend.h"
#include "platform/image_store.h"
#include "platform/painter.h"
#include "platform/platform.h"
#include "platform/screen.h"
#include "platform/state_registry.h"

namespace platform {
namespace {

struct Layer {
    std::unique_ptr<Backend> backend;
    Painter* painter = nullptr;  // the back end's; none while nothing is drawn
    ImageStore images;
    InputState input;
    FramePacer pacer;
    DrawState draw;
    std::optional<bool> fullScreen;  // none while no screen is open
    void (*fullScreenSwitched)(bool) = nullptr;
};

// Initialised before anything runs, so that asking for it costs no guard:
// every drawing call and input query does.
constinit Layer theLayer;

Layer& TheLayer() { return theLayer; }

const StateRegistration kRegistration("platform/layer", [] {
    RegisterReset([] {
        auto& layer = TheLayer();
        layer.images.Clear();
        layer.input.Reset();
        layer.draw = {};
        layer.pacer = {};
        layer.fullScreen.reset();
    });
});

// Surface positions are whole pixels; far-off values are clamped so that
// they stay off the surface without overflowing.
int Pixel(double v) { return static_cast<int>(std::floor(std::clamp(v, -1.0e6, 1.0e6))); }

// Alt+Enter: the screen as it was, in the other display mode. Nothing of the
// drawing changes, so unlike OpenScreen it keeps the draw state.
void SwitchFullScreen() {
    auto& layer = TheLayer();
    Backend& backend = CurrentBackend();
    layer.fullScreen = !*layer.fullScreen;
    backend.Open(kScreenWidth, kScreenHeight, *layer.fullScreen);
    layer.pacer.Start(backend.NowMs());
    if (layer.fullScreenSwitched) layer.fullScreenSwitched(*layer.fullScreen);
}

// A stop signal ends the program at the first query, wait or frame after it.
void EndIfStopSignalled() {
    if (StopSignal() != 0) EndProgram();
}

Backend& Pumped() {
    EndIfStopSignalled();
    auto& layer = TheLayer();
    CurrentBackend().PumpEvents(layer.input);
    if (layer.fullScreen && layer.input.TakeFullScreenSwitches() % 2 != 0) SwitchFullScreen();
    return *layer.backend;
}

// Where frames are cut from a picture.
struct Cutting {
    int cellWidth, cellHeight, firstFrame, frameCount;
    bool whole;  // one frame: the whole picture
};

std::optional<LoadedImage> Decoded(const std::string& assetName, Cutting cut) {
    Picture picture;
    if (!DecodeAssetPicture(assetName, picture)) return std::nullopt;
    if (cut.whole) {
        cut.cellWidth = picture.width;
        cut.cellHeight = picture.height;
    }
    return MakeImage(assetName, std::move(picture), cut.cellWidth, cut.cellHeight, cut.firstFrame,
                     cut.frameCount);
}

// A headless run decodes a picture only when it is first drawn or tested for
// a collision: most runs (tests, proofs) use a few of them. One that then
// does not decode ends the run as the start-up's check would have.
Image Load(std::string_view assetName, Cutting cut) {
    std::string name(assetName);
    if (CurrentBackend().IsHeadless() && assets::Lookup(assetName))
        return {TheLayer().images.AddDeferred(name, [name, cut] {
            if (auto image = Decoded(name, cut)) return std::move(*image);
            Fail("snatchkin: embedded asset " + name + " does not decode");
        })};
    auto image = Decoded(name, cut);
    return {image ? TheLayer().images.Add(std::move(*image)) : -1};
}

}  // namespace

void InstallBackend(std::unique_ptr<Backend> backend) {
    auto& layer = TheLayer();
    layer.images.DropTextures();
    layer.painter = nullptr;
    layer.backend = std::move(backend);
}

Backend& CurrentBackend() {
    auto& layer = TheLayer();
    if (!layer.backend) layer.backend = std::make_unique<HeadlessBackend>(HeadlessConfig{});
    return *layer.backend;
}

bool IsHeadless() { return CurrentBackend().IsHeadless(); }
bool MakesSound() { return CurrentBackend().MakesSound(); }
bool Draws() { return CurrentBackend().Draws(); }

// --- Window and frame ---------------------------------------------------------

void SetWindowCaption(std::string_view caption) { CurrentBackend().SetCaption(std::string(caption)); }

void OpenScreen(int width, int height, bool fullScreen, int /*refresh: always 60*/) {
    auto& layer = TheLayer();
    Backend& backend = CurrentBackend();
    layer.painter = backend.Open(width, height, fullScreen);
    layer.fullScreen = fullScreen;
    layer.draw = {};
    layer.pacer.Start(backend.NowMs());
    if (fullScreen) {
        backend.WarpPointer(width / 2, height / 2);
        layer.input.PointerMoved(width / 2, height / 2);
    }
}

void OnFullScreenSwitched(void (*switched)(bool fullScreen)) { TheLayer().fullScreenSwitched = switched; }

void SetWindowIcon() {
    auto bytes = assets::Lookup(assets::kIconPicture);
    Pixels icon;
    if (!bytes || !DecodePng(*bytes, icon)) return;
    for (auto& p : icon.argb) p = (p & 0x00FFFFFFu) == 0 ? 0 : p | 0xFF000000u;
    CurrentBackend().SetIcon(icon);
}

void CloseScreen() {
    auto& layer = TheLayer();
    layer.images.DropTextures();  // before the painter goes
    layer.painter = nullptr;
    layer.fullScreen.reset();
    CurrentBackend().Close();
}

void ClearScreen() {
    if (Painter* painter = TheLayer().painter) painter->Clear();
}

void ShowFrame() {
    auto& layer = TheLayer();
    Backend& backend = CurrentBackend();
    if (backend.Paces()) layer.pacer.Wait(backend);
    backend.Present();
    EndIfStopSignalled();
}

// --- Images -------------------------------------------------------------------

Image LoadFrames(std::string_view assetName, int cellWidth, int cellHeight, int firstFrame, int frameCount) {
    return Load(assetName, {cellWidth, cellHeight, firstFrame, frameCount, false});
}

Image LoadPicture(std::string_view assetName) { return Load(assetName, {0, 0, 0, 1, true}); }

Image FindImage(std::string_view assetName) { return {TheLayer().images.Find(assetName)}; }

void DrawFrame(Image image, double x, double y, int frame) {
    auto& layer = TheLayer();
    if (!layer.painter) return;
    const LoadedImage* loaded = layer.images.Get(image.id);
    if (loaded && loaded->HasFrame(frame))
        layer.painter->Draw(*loaded, frame, Pixel(x), Pixel(y), layer.draw);
}

void DrawFrame(assets::Asset asset, double x, double y, int frame) {
    DrawFrame(Image{asset.row}, x, y, frame);
}

bool FramesCollide(Image a, double xa, double ya, int frameA, Image b, double xb, double yb, int frameB) {
    auto& images = TheLayer().images;
    const LoadedImage* ia = images.Get(a.id);
    const LoadedImage* ib = images.Get(b.id);
    return ia && ib && FramesOverlap(*ia, Pixel(xa), Pixel(ya), frameA, *ib, Pixel(xb), Pixel(yb), frameB);
}

bool FramesCollide(assets::Asset a, double xa, double ya, int frameA, assets::Asset b, double xb, double yb,
                   int frameB) {
    return FramesCollide(Image{a.row}, xa, ya, frameA, Image{b.row}, xb, yb, frameB);
}

// --- Draw state ---------------------------------------------------------------

void SetDrawColour(int red, int green, int blue) {
    auto& draw = TheLayer().draw;
    draw.red = std::clamp(red, 0, 255);
    draw.green = std::clamp(green, 0, 255);
    draw.blue = std::clamp(blue, 0, 255);
}

void SetDrawAlpha(double opacity) { TheLayer().draw.opacity = std::clamp(opacity, 0.0, 1.0); }

void SelectBlend(BlendMode mode) {
    if (mode >= BlendMode::Masked && mode <= BlendMode::Shade) TheLayer().draw.blend = mode;
}

// --- Input --------------------------------------------------------------------

int KeyHitCount(int key) {
    Pumped();
    return TheLayer().input.TakeHits(key);
}

bool KeyIsDown(int key) {
    Pumped();
    return TheLayer().input.IsDown(key);
}

void ClearKeys() {
    EndIfStopSignalled();
    auto& layer = TheLayer();
    CurrentBackend().BeforeClearKeys(layer.input);
    layer.input.ClearKeys();
}

InputSnapshot InputNow() { return TheLayer().input.Snapshot(); }

void RestoreInput(const InputSnapshot& snapshot) { TheLayer().input.Restore(snapshot); }

int PointerX() {
    Pumped();
    return TheLayer().input.PointerX();
}

int PointerY() {
    Pumped();
    return TheLayer().input.PointerY();
}

int PointerClicks(int button) {
    Pumped();
    return TheLayer().input.TakeClicks(button);
}

bool CloseRequested() {
    Pumped();
    return TheLayer().input.TakeCloseRequest();
}

bool FocusLost() {
    Pumped();
    return TheLayer().input.TakeFocusLoss();
}

// --- Time and program ---------------------------------------------------------

int ClockMs() { return static_cast<int>(CurrentBackend().NowMs() & 0x7FFFFFFF); }

void WaitMs(int ms) {
    if (ms > 0) CurrentBackend().SleepMs(ms);
    EndIfStopSignalled();
}

void EndProgram() { EndEarly({EarlyEnd::Kind::ProgramEnded, ""}); }

std::string TodayText() {
    Date today = CurrentBackend().Today();
    return DateText(today.day, today.month, today.year);
}

}  // namespace platform
