// The loaded images: decoded pictures in palette form, the opacity of every
// pixel (for pixel-exact collisions without reading textures back) and, once
// drawn, a texture.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/picture.h"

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
    Picture picture;                    // pure black already made transparent (0)
    std::vector<std::uint64_t> opaque;  // a bit a pixel, rows of rowWords words, bit x % 64 of word x / 64
    int rowWords = 0;
    std::vector<bool> opaqueCells;  // per cell: no see-through pixel in it
    int cellWidth = 0, cellHeight = 0, columns = 0;
    int firstFrame = 0, frameCount = 0;
    mutable std::unique_ptr<Texture> texture;  // made by the painter on first draw

    bool HasFrame(int frame) const { return frame >= 0 && frame < frameCount; }
    Cell CellOf(int frame) const;
    bool FrameOpaque(int frame) const { return opaqueCells[static_cast<std::size_t>(firstFrame + frame)]; }
    bool OpaqueAt(int x, int y) const {
        return (opaque[static_cast<std::size_t>(y) * rowWords + static_cast<std::size_t>(x) / 64] >>
                (x % 64)) &
               1;
    }
};

// Pure black becomes transparent; every other pixel opaque.
LoadedImage MakeImage(std::string name, Picture picture, int cellWidth, int cellHeight, int firstFrame,
                      int frameCount);

// Pixel-exact overlap of two frames placed at whole-pixel positions.
bool FramesOverlap(const LoadedImage& a, int xa, int ya, int frameA, const LoadedImage& b, int xb, int yb,
                   int frameB);

// What decides the image's collisions, as text: its size, its cells and one
// character per picture pixel, '1' opaque, '0' see-through.
std::string CollisionShape(const LoadedImage& image);

// Images by id. The pictures of the asset table take their rows as ids
// (AssetImage), so that drawing by an asset's constant looks nothing up;
// any other name gets an id after them.
class ImageStore {
public:
    // Adds the image, replacing one of the same name; returns its id.
    int Add(LoadedImage image);
    // The same for an image that `decode` makes when it is first asked for:
    // a headless run needs only the few it draws or tests for collisions.
    int AddDeferred(std::string name, std::function<LoadedImage()> decode);
    // The image, made now if it was deferred; nullptr for an id with none.
    const LoadedImage* Get(int id);
    // The id of the image loaded under the name, or -1.
    int Find(std::string_view name) const;
    // Before the painter goes away.
    void DropTextures();
    void Clear();

private:
    int IdOf(std::string_view name) const;  // where the name goes, loaded or not

    std::vector<std::unique_ptr<LoadedImage>> images_;    // by id; nullptr where none is loaded
    std::vector<std::function<LoadedImage()>> deferred_;  // by id: how to make it, until made
    std::vector<std::string> otherNames_;                 // names outside the table, from its size on
};

}  // namespace platform
