// Pictures in palette form.
#include "platform/picture.h"

#include <algorithm>

namespace platform {

void ExpandRows(const Picture& picture, int top, int rows, std::vector<std::uint32_t>& out) {
    // The offsets are worked out in ptrdiff_t so that top times width cannot overflow int; the
    // rows must lie inside the picture.
    const auto first = static_cast<std::ptrdiff_t>(top) * picture.width;
    const auto count = static_cast<std::ptrdiff_t>(rows) * picture.width;
    out.resize(static_cast<std::size_t>(count));
    if (!picture.Indexed()) {
        std::copy_n(picture.argb.begin() + first, count, out.begin());
        return;
    }
    // Each index is replaced by its palette colour.
    std::transform(picture.indices.begin() + first, picture.indices.begin() + first + count, out.begin(),
                   [&](std::uint8_t index) { return picture.palette[index]; });
}

Pixels Expanded(const Picture& picture) {
    Pixels pixels{picture.width, picture.height, {}};
    ExpandRows(picture, 0, picture.height, pixels.argb);
    return pixels;
}

bool MakeIndexed(Picture& picture) {
    if (picture.Indexed()) return true;
    // Kept sorted, so a colour's index is its rank and both passes find it by binary search.
    std::vector<std::uint32_t> colours;
    std::uint32_t previous = 0;
    bool any = false;
    for (std::uint32_t p : picture.argb) {
        // A run of one colour is checked once; `any` makes sure the first pixel is checked even
        // when it is 0.
        if (any && p == previous) continue;
        any = true;
        previous = p;
        auto at = std::lower_bound(colours.begin(), colours.end(), p);
        if (at != colours.end() && *at == p) continue;
        // The 257th distinct colour stops the work here, before anything of the picture has
        // changed.
        if (colours.size() == 256) return false;
        colours.insert(at, p);
    }
    std::vector<std::uint8_t> indices(picture.argb.size());
    std::transform(picture.argb.begin(), picture.argb.end(), indices.begin(), [&](std::uint32_t p) {
        return static_cast<std::uint8_t>(std::lower_bound(colours.begin(), colours.end(), p) -
                                         colours.begin());
    });
    // An empty picture ends here with an empty palette, so it still reads as not Indexed even
    // though true is returned.
    picture.palette = std::move(colours);
    picture.indices = std::move(indices);
    picture.argb = {};
    return true;
}

}  // namespace platform
