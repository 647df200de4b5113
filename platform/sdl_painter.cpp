// Drawing with SDL's renderer, on a window or in memory.
#include "platform/sdl_painter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace platform {
namespace {

class SdlTexture : public Texture {
public:
    explicit SdlTexture(SDL_Texture* texture) : texture_(texture) {}
    ~SdlTexture() override { SDL_DestroyTexture(texture_); }
    SDL_Texture* Get() const { return texture_; }

private:
    SDL_Texture* texture_;
};

// The image's texture on the renderer, made on first use; nullptr for an image without pixels.
SDL_Texture* TextureOf(const LoadedImage& image, SDL_Renderer* renderer) {
    if (image.texture) return static_cast<const SdlTexture&>(*image.texture).Get();
    if (image.picture.width == 0) return nullptr;
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                             image.picture.width, image.picture.height);
    if (!texture) return nullptr;
    // The picture keeps its palette form; the texture takes it expanded a band
    // of rows at a time, so that no whole copy of a large picture is ever made.
    constexpr int kBandRows = 32;
    std::vector<std::uint32_t> band;
    for (int top = 0; top < image.picture.height; top += kBandRows) {
        const int rows = std::min(kBandRows, image.picture.height - top);
        ExpandRows(image.picture, top, rows, band);
        const SDL_Rect area{0, top, image.picture.width, rows};
        SDL_UpdateTexture(texture, &area, band.data(), image.picture.width * 4);
    }
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    image.texture = std::make_unique<SdlTexture>(texture);
    return texture;
}

// How the draw state puts pixels down: SDL's blend mode and the alpha to
// modulate with. False when nothing is to be drawn at all.
bool DrawMode(const DrawState& draw, SDL_BlendMode& mode, Uint8& alpha) {
    alpha = static_cast<Uint8>(std::lround(draw.opacity * 255.0));
    switch (draw.blend) {
        case BlendMode::Masked:
            // No blending, a test at half opacity; the pictures' own alpha is 0 or 255.
            mode = SDL_BLENDMODE_BLEND;
            alpha = 255;
            return draw.opacity >= 0.5;
        case BlendMode::Solid:
            mode = SDL_BLENDMODE_NONE;
            alpha = 255;
            return true;
        case BlendMode::Light:
            mode = SDL_BLENDMODE_ADD;
            return true;
        case BlendMode::Shade:
            // MUL rather than MOD: MOD ignores the source's opacity, so the
            // transparent black around a sprite would blacken what lies below.
            mode = SDL_BLENDMODE_MUL;
            return true;
        default:
            mode = SDL_BLENDMODE_BLEND;
            return true;
    }
}

// A software renderer on an ARGB picture: it needs no video subsystem and no display.
class SdlMemoryPainter : public MemoryPainter {
public:
    SdlMemoryPainter(SDL_Surface* surface, SDL_Renderer* renderer)
        : surface_(surface), renderer_(renderer), painter_(renderer) {}
    ~SdlMemoryPainter() override {
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }

    void Clear() override { painter_.Clear(); }
    void Draw(const LoadedImage& image, int frame, int x, int y, const DrawState& draw) override {
        painter_.Draw(image, frame, x, y, draw);
    }
    void Present() override { SDL_RenderPresent(renderer_); }

    Pixels Capture() const override {
        SDL_RenderFlush(renderer_);  // drawing is batched until flushed
        Pixels picture;
        picture.width = surface_->w;
        picture.height = surface_->h;
        picture.argb.resize(static_cast<std::size_t>(picture.width) * picture.height);
        for (int y = 0; y < picture.height; ++y) {
            auto* row =
                reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface_->pixels) +
                                                       static_cast<std::ptrdiff_t>(y) * surface_->pitch);
            for (int x = 0; x < picture.width; ++x) picture.At(x, y) = row[x] | 0xFF000000u;
        }
        return picture;
    }

private:
    SDL_Surface* surface_;
    SDL_Renderer* renderer_;
    SdlPainter painter_;
};

std::unique_ptr<MemoryPainter> MakeSdlMemoryPainter(int width, int height) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return nullptr;
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::make_unique<SdlMemoryPainter>(surface, renderer);
}

const MemoryPainterRegistration kRegistration(MakeSdlMemoryPainter);

}  // namespace

void SdlPainter::Clear() {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
}

void SdlPainter::Draw(const LoadedImage& image, int frame, int x, int y, const DrawState& draw) {
    SDL_Texture* texture = TextureOf(image, renderer_);
    SDL_BlendMode mode;
    Uint8 alpha;
    if (!texture || !DrawMode(draw, mode, alpha)) return;
    // A frame without a see-through pixel, untinted and at full opacity,
    // comes out the same copied as blended, and a copy costs a fraction.
    if (mode == SDL_BLENDMODE_BLEND && alpha == 255 && draw.red == 255 && draw.green == 255 &&
        draw.blue == 255 && image.FrameOpaque(frame))
        mode = SDL_BLENDMODE_NONE;
    SDL_SetTextureColorMod(texture, static_cast<Uint8>(draw.red), static_cast<Uint8>(draw.green),
                           static_cast<Uint8>(draw.blue));
    SDL_SetTextureAlphaMod(texture, alpha);
    SDL_SetTextureBlendMode(texture, mode);
    Cell cell = image.CellOf(frame);
    SDL_Rect source{cell.x, cell.y, cell.width, cell.height};
    SDL_Rect target{x, y, cell.width, cell.height};
    SDL_RenderCopy(renderer_, texture, &source, &target);
}

}  // namespace platform
