// Pictures in palette form.
#include "platform/picture.h"

#include <algorithm>

namespace platform {

Pixels Expanded(const Picture& picture) {
    Pixels pixels;
    pixels.width = picture.width;
    pixels.height = picture.height;
    if (!picture.Indexed()) {
        pixels.argb = picture.argb;
        return pixels;
    }
    pixels.argb.resize(picture.indices.size());
    std::transform(picture.indices.begin(), picture.indices.end(), pixels.argb.begin(),
                   [&](std::uint8_t index) { return picture.palette[index]; });
    return pixels;
}

bool MakeIndexed(Picture& picture) {
    if (picture.Indexed()) return true;
    std::vector<std::uint32_t> colours;
    std::uint32_t previous = 0;
    bool any = false;
    for (std::uint32_t p : picture.argb) {
        if (any && p == previous) continue;
        any = true;
        previous = p;
        auto at = std::lower_bound(colours.begin(), colours.end(), p);
        if (at != colours.end() && *at == p) continue;
        if (colours.size() == 256) return false;
        colours.insert(at, p);
    }
    std::vector<std::uint8_t> indices(picture.argb.size());
    std::transform(picture.argb.begin(), picture.argb.end(), indices.begin(), [&](std::uint32_t p) {
        return static_cast<std::uint8_t>(std::lower_bound(colours.begin(), colours.end(), p) -
                                         colours.begin());
    });
    picture.palette = std::move(colours);
    picture.indices = std::move(indices);
    picture.argb = {};
    return true;
}

}  // namespace platform
