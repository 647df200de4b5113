// Terrain masks.
#include "platform/mask.h"

#include <algorithm>

#include "platform/decoded_pictures.h"

namespace platform {

// A mask of more than 256 colours (a replacement's) stays in 0xAARRGGBB pixels.
Mask LoadMaskPixels(std::string_view assetName) {
    // A name that is not registered, or bytes that do not decode, give the default empty mask of
    // width and height 0.
    Mask mask;
    if (!DecodeAssetPicture(assetName, mask)) return {};
    // The result is ignored: a picture of more than 256 colours is left untouched in 0xAARRGGBB
    // form, which ReadMaskPixel reads just as well.
    MakeIndexed(mask);
    return mask;
}

void PaintMaskPixel(Mask& mask, int x, int y, std::uint32_t argb) {
    // Row-major offset with no bounds check, so x and y must lie inside the mask.
    const std::size_t i = static_cast<std::size_t>(y) * mask.width + x;
    if (!mask.Indexed()) {
        mask.argb[i] = argb;
        return;
    }
    auto known = std::find(mask.palette.begin(), mask.palette.end(), argb);
    // A new colour with the palette already full cannot get a byte index, so the whole mask is
    // expanded to 0xAARRGGBB and the palette and indices are dropped.
    if (known == mask.palette.end() && mask.palette.size() == 256) {
        mask = {mask.width, mask.height, {}, {}, Expanded(mask).argb};
        mask.argb[i] = argb;
        return;
    }
    // A new colour is appended at the end, so the indices already stored keep pointing at their
    // colours.
    if (known == mask.palette.end()) known = mask.palette.insert(known, argb);
    mask.indices[i] = static_cast<std::uint8_t>(known - mask.palette.begin());
}

}  // namespace platform
