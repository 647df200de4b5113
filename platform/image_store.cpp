// Loaded images.
#include "platform/image_store.h"

#include <algorithm>
#include <array>

#include "assets/asset_names.h"

namespace platform {
namespace {

// Up to 64 opacity bits of a picture row from x on, as the low bits; n from 1 to 64.
std::uint64_t RowBits(const LoadedImage& image, int y, int x, int n) {
    // Points at picture row y in the bit array; x here is a picture column, not a cell column.
    const std::uint64_t* row = &image.opaque[static_cast<std::size_t>(y) * image.rowWords];
    const int word = x / 64, shift = x % 64;
    std::uint64_t bits = row[word] >> shift;
    // Bits past the word boundary come from the next word. For x = 70 the shift is 6: word 1
    // shifted right gives 58 bits, word 2 shifted left by 58 fills the top 6. At the row's last
    // word the upper bits stay zero.
    if (shift != 0 && word + 1 < image.rowWords) bits |= row[word + 1] << (64 - shift);
    // 64 is taken apart because shifting a 64-bit one by 64 is undefined.
    return n == 64 ? bits : bits & ((std::uint64_t{1} << n) - 1);
}

// Only the three colour bytes count; the alpha byte is ignored.
bool Black(std::uint32_t argb) { return (argb & 0x00FFFFFFu) == 0; }
// Black becomes 0; any other colour gets full alpha, whatever alpha it had.
std::uint32_t Shown(std::uint32_t argb) { return Black(argb) ? 0 : argb | 0xFF000000u; }

}  // namespace

Cell LoadedImage::CellOf(int frame) const {
    int index = firstFrame + frame;
    // Cells run row by row: with 4 columns and 32x32 cells, index 6 is x 64, y 32.
    return {index % columns * cellWidth, index / columns * cellHeight, cellWidth, cellHeight};
}

LoadedImage MakeImage(std::string name, Picture picture, int cellWidth, int cellHeight, int firstFrame,
                      int frameCount) {
    LoadedImage image;
    image.name = std::move(name);
    const int width = picture.width, height = picture.height;
    // Rounded up, so a 65-pixel row takes two words.
    image.rowWords = (width + 63) / 64;
    image.opaque.assign(static_cast<std::size_t>(image.rowWords) * height, 0);
    // Palette entries past 256 are never read, and an index with no palette entry reads as
    // see-through.
    std::array<bool, 256> opaqueIndex{};
    for (std::size_t i = 0; i < picture.palette.size() && i < opaqueIndex.size(); ++i)
        opaqueIndex[i] = !Black(picture.palette[i]);
    for (int y = 0; y < height; ++y) {
        std::uint64_t* row = &image.opaque[static_cast<std::size_t>(y) * image.rowWords];
        const std::size_t start = static_cast<std::size_t>(y) * width;
        for (int x = 0; x < width; ++x) {
            const std::size_t i = start + x;
            if (picture.Indexed() ? opaqueIndex[picture.indices[i]] : !Black(picture.argb[i]))
                row[x / 64] |= std::uint64_t{1} << (x % 64);
        }
    }
    if (picture.Indexed())
        std::transform(picture.palette.begin(), picture.palette.end(), picture.palette.begin(), Shown);
    else
        std::transform(picture.argb.begin(), picture.argb.end(), picture.argb.begin(), Shown);
    // At least 1 and at most the picture's size, which keeps the divisions below from dividing by
    // zero; an empty picture still gets 1x1 cells.
    image.cellWidth = std::clamp(cellWidth, 1, std::max(width, 1));
    image.cellHeight = std::clamp(cellHeight, 1, std::max(height, 1));
    // Partial cells at the right or bottom edge are not counted.
    image.columns = width / image.cellWidth;
    int cells = image.columns * (height / image.cellHeight);
    // Clamped so every frame HasFrame accepts is a whole cell: with 10 cells, firstFrame 8 and
    // frameCount 5 give frameCount 2.
    image.firstFrame = std::clamp(firstFrame, 0, cells);
    image.frameCount = std::clamp(frameCount, 0, cells - image.firstFrame);
    image.picture = std::move(picture);
    image.opaqueCells.assign(static_cast<std::size_t>(cells), true);
    for (int cell = 0; cell < cells; ++cell) {
        const int left = cell % image.columns * image.cellWidth,
                  top = cell / image.columns * image.cellHeight;
        bool whole = true;
        for (int y = top; whole && y < top + image.cellHeight; ++y)
            for (int x = left; whole && x < left + image.cellWidth; x += 64) {
                // Up to 64 columns at a time; the last chunk of a cell row may be shorter.
                const int n = std::min(64, left + image.cellWidth - x);
                // The cell stays opaque only while RowBits gives all n low bits set; the first
                // see-through pixel ends both loops.
                whole =
                    RowBits(image, y, x, n) == (n == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << n) - 1);
            }
        image.opaqueCells[static_cast<std::size_t>(cell)] = whole;
    }
    return image;
}

// Row by row over the rectangle both frames cover, 64 pixels at a time.
bool FramesOverlap(const LoadedImage& a, int xa, int ya, int frameA, const LoadedImage& b, int xb, int yb,
                   int frameB) {
    // A frame outside either image's count collides with nothing.
    if (!a.HasFrame(frameA) || !b.HasFrame(frameB)) return false;
    // Frames apart, as most are, without working out where their cells lie.
    if (xa + a.cellWidth <= xb || xb + b.cellWidth <= xa || ya + a.cellHeight <= yb ||
        yb + b.cellHeight <= ya)
        return false;
    Cell ca = a.CellOf(frameA), cb = b.CellOf(frameB);
    // The overlap is the intersection of the two placed cells in screen pixels; each is mapped
    // back into its picture by removing the placement and adding the cell's origin.
    int left = std::max(xa, xb), right = std::min(xa + ca.width, xb + cb.width);
    int top = std::max(ya, yb), bottom = std::min(ya + ca.height, yb + cb.height);
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; x += 64) {
            const int n = std::min(64, right - x);
            // AND tests up to 64 pixels at once: any pixel opaque in both is a collision.
            if (RowBits(a, ca.y + y - ya, ca.x + x - xa, n) & RowBits(b, cb.y + y - yb, cb.x + x - xb, n))
                return true;
        }
    return false;
}

std::string CollisionShape(const LoadedImage& image) {
    std::string shape;
    // The numbers come first, comma-ended, so equal pixels cut into different cells give different
    // text.
    for (int value : {image.picture.width, image.picture.height, image.cellWidth, image.cellHeight,
                      image.firstFrame, image.frameCount})
        shape += std::to_string(value) + ",";
    for (int y = 0; y < image.picture.height; ++y)
        for (int x = 0; x < image.picture.width; ++x) shape += image.OpaqueAt(x, y) ? '1' : '0';
    return shape;
}

int ImageStore::IdOf(std::string_view name) const {
    if (int row = assets::RowOf(name); row >= 0) return row;
    auto other = std::find(otherNames_.begin(), otherNames_.end(), name);
    // An unknown name leaves find at end, giving the first id past the table and every other name.
    return static_cast<int>(assets::kAssetNames.size() + (other - otherNames_.begin()));
}

int ImageStore::Add(LoadedImage image) {
    const int id = IdOf(image.name);
    const auto slot = static_cast<std::size_t>(id);
    // Only an id past every known name is new, so each name is recorded once.
    if (id >= static_cast<int>(assets::kAssetNames.size() + otherNames_.size()))
        otherNames_.push_back(image.name);
    if (images_.size() <= slot) {
        images_.resize(slot + 1);
        deferred_.resize(slot + 1);
    }
    // In place: a painter may hold the image's address from a frame not yet shown.
    if (images_[slot])
        *images_[slot] = std::move(image);
    else
        images_[slot] = std::make_unique<LoadedImage>(std::move(image));
    // A later Add wins over a deferred decoder, so Get returns this image without decoding.
    deferred_[slot] = nullptr;
    return id;
}

int ImageStore::AddDeferred(std::string name, std::function<LoadedImage()> decode) {
    LoadedImage placeholder;
    placeholder.name = std::move(name);
    int id = Add(std::move(placeholder));
    // Set after Add, which cleared the slot's decoder; the placeholder gives Find the name and Get
    // a slot to fill.
    deferred_[static_cast<std::size_t>(id)] = std::move(decode);
    return id;
}

const LoadedImage* ImageStore::Get(int id) {
    if (id < 0 || id >= static_cast<int>(images_.size()) || !images_[static_cast<std::size_t>(id)])
        return nullptr;
    const auto slot = static_cast<std::size_t>(id);
    if (deferred_[slot]) {
        // Moved out and cleared before it runs; the result is assigned in place, so the image's
        // address stays the same.
        auto decode = std::move(deferred_[slot]);
        deferred_[slot] = nullptr;
        *images_[slot] = decode();
    }
    return images_[slot].get();
}

int ImageStore::Find(std::string_view name) const {
    const int id = IdOf(name);
    const auto slot = static_cast<std::size_t>(id);
    // -1 also for a known name whose slot holds no image.
    return slot < images_.size() && images_[slot] ? id : -1;
}

void ImageStore::DropTextures() {
    for (auto& image : images_)
        if (image) image->texture.reset();
}

void ImageStore::Clear() {
    // Textures go before the images that own them.
    DropTextures();
    images_.clear();
    deferred_.clear();
    otherNames_.clear();
}

}  // namespace platform
