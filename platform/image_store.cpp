// Loaded images.
#include "platform/image_store.h"

#include <algorithm>

namespace platform {

Cell LoadedImage::CellOf(int frame) const {
    int index = firstFrame + frame;
    return {index % columns * cellWidth, index / columns * cellHeight, cellWidth, cellHeight};
}

LoadedImage MakeImage(std::string name, Pixels pixels, int cellWidth, int cellHeight, int firstFrame,
                      int frameCount) {
    LoadedImage image;
    image.name = std::move(name);
    image.opaque.resize(pixels.argb.size());
    for (std::size_t i = 0; i < pixels.argb.size(); ++i) {
        bool black = (pixels.argb[i] & 0x00FFFFFFu) == 0;
        image.opaque[i] = !black;
        pixels.argb[i] = black ? 0 : pixels.argb[i] | 0xFF000000u;
    }
    image.cellWidth = std::clamp(cellWidth, 1, std::max(pixels.width, 1));
    image.cellHeight = std::clamp(cellHeight, 1, std::max(pixels.height, 1));
    image.columns = pixels.width / image.cellWidth;
    int cells = image.columns * (pixels.height / image.cellHeight);
    image.firstFrame = std::clamp(firstFrame, 0, cells);
    image.frameCount = std::clamp(frameCount, 0, cells - image.firstFrame);
    image.pixels = std::move(pixels);
    image.opaqueCells.assign(static_cast<std::size_t>(cells), true);
    for (int y = 0; y < cells / std::max(image.columns, 1) * image.cellHeight; ++y)
        for (int x = 0; x < image.columns * image.cellWidth; ++x)
            if (!image.OpaqueAt(x, y))
                image.opaqueCells[static_cast<std::size_t>(y / image.cellHeight * image.columns +
                                                           x / image.cellWidth)] = false;
    return image;
}

bool FramesOverlap(const LoadedImage& a, int xa, int ya, int frameA, const LoadedImage& b, int xb, int yb,
                   int frameB) {
    if (!a.HasFrame(frameA) || !b.HasFrame(frameB)) return false;
    Cell ca = a.CellOf(frameA), cb = b.CellOf(frameB);
    // The surface rectangle both frames cover.
    int left = std::max(xa, xb), right = std::min(xa + ca.width, xb + cb.width);
    int top = std::max(ya, yb), bottom = std::min(ya + ca.height, yb + cb.height);
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            if (a.OpaqueAt(ca.x + x - xa, ca.y + y - ya) && b.OpaqueAt(cb.x + x - xb, cb.y + y - yb))
                return true;
    return false;
}

int ImageStore::Add(LoadedImage image) {
    int id = Find(image.name);
    if (id < 0) {
        id = static_cast<int>(images_.size());
        ids_.emplace(image.name, id);
        images_.push_back(std::move(image));
        deferred_.emplace_back();
        return id;
    }
    images_[static_cast<std::size_t>(id)] = std::move(image);
    deferred_[static_cast<std::size_t>(id)] = nullptr;
    return id;
}

int ImageStore::AddDeferred(std::string name, std::function<LoadedImage()> decode) {
    LoadedImage placeholder;
    placeholder.name = std::move(name);
    int id = Add(std::move(placeholder));
    deferred_[static_cast<std::size_t>(id)] = std::move(decode);
    return id;
}

const LoadedImage* ImageStore::Get(int id) {
    if (id < 0 || id >= static_cast<int>(images_.size())) return nullptr;
    const auto slot = static_cast<std::size_t>(id);
    if (deferred_[slot]) {
        auto decode = std::move(deferred_[slot]);
        deferred_[slot] = nullptr;
        images_[slot] = decode();
    }
    return &images_[slot];
}

int ImageStore::Find(std::string_view name) const {
    auto found = ids_.find(name);
    return found == ids_.end() ? -1 : found->second;
}

void ImageStore::DropTextures() {
    for (auto& image : images_) image.texture.reset();
}

void ImageStore::Clear() {
    DropTextures();
    images_.clear();
    deferred_.clear();
    ids_.clear();
}

}  // namespace platform
