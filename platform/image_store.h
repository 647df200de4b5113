// The loaded images: decoded pixels, the opacity of every pixel (for pixel-exact
// collisions without reading textures back) and, once drawn, a texture.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/png_codec.h"

namespace platform {

// An image's pixels as the painter that first drew it keeps them (platform/painter.h).
class Texture {
public:
    virtual ~Texture() = default;
};

struct Cell {
    int x, y, width, height;  // in the picture
};

struct LoadedImage {
    std::string name;
    Pixels pixels;                  // pure black already made transparent (alpha 0)
    std::vector<bool> opaque;       // per picture pixel
    std::vector<bool> opaqueCells;  // per cell: no see-through pixel in it
    int cellWidth = 0, cellHeight = 0, columns = 0;
    int firstFrame = 0, frameCount = 0;
    mutable std::unique_ptr<Texture> texture;  // made by the painter on first draw

    bool HasFrame(int frame) const { return frame >= 0 && frame < frameCount; }
    Cell CellOf(int frame) const;
    bool FrameOpaque(int frame) const { return opaqueCells[static_cast<std::size_t>(firstFrame + frame)]; }
    bool OpaqueAt(int x, int y) const { return opaque[static_cast<std::size_t>(y) * pixels.width + x]; }
};

// Pure black becomes transparent; every other pixel opaque.
LoadedImage MakeImage(std::string name, Pixels pixels, int cellWidth, int cellHeight, int firstFrame,
                      int frameCount);

// Pixel-exact overlap of two frames placed at whole-pixel positions.
bool FramesOverlap(const LoadedImage& a, int xa, int ya, int frameA, const LoadedImage& b, int xb, int yb,
                   int frameB);

// Textures are released only by DropTextures, Clear and replacing an image: at
// exit the painter may already be gone.
class ImageStore {
public:
    // Adds the image, replacing one of the same name; returns its id.
    int Add(LoadedImage image);
    // The same for an image that `decode` makes when it is first asked for:
    // a headless run needs only the few it draws or tests for collisions.
    int AddDeferred(std::string name, std::function<LoadedImage()> decode);
    // The image, made now if it was deferred.
    const LoadedImage* Get(int id);
    int Find(std::string_view name) const;
    // Before the painter goes away.
    void DropTextures();
    void Clear();

private:
    // Names are looked up on every draw by name: hashed, not compared in turn.
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };

    std::vector<LoadedImage> images_;
    std::vector<std::function<LoadedImage()>> deferred_;  // per image: how to make it, until made
    std::unordered_map<std::string, int, NameHash, std::equal_to<>> ids_;
};

}  // namespace platform
