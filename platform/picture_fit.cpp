// Scaling the picture into the window.
#include "platform/picture_fit.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

int Floor(double v) { return static_cast<int>(std::floor(v)); }

// Window units per output pixel along one axis; 1 for an empty window.
double UnitsPerPixel(int windowUnits, int outputPixels) {
    return outputPixels > 0 && windowUnits > 0 ? static_cast<double>(windowUnits) / outputPixels : 1.0;
}

}  // namespace

Area FitPicture(Size output, Size picture) {
    if (picture.width <= 0 || picture.height <= 0) return {};
    int step = std::min(output.width / picture.width, output.height / picture.height);
    Size fitted{picture.width * step, picture.height * step};
    if (step == 0) {
        // Smaller than the picture: the largest size of the picture's shape.
        const double scale = std::min(static_cast<double>(output.width) / picture.width,
                                      static_cast<double>(output.height) / picture.height);
        fitted = {std::min(output.width, static_cast<int>(std::lround(picture.width * scale))),
                  std::min(output.height, static_cast<int>(std::lround(picture.height * scale)))};
    }
    return {(output.width - fitted.width) / 2, (output.height - fitted.height) / 2, fitted.width,
            fitted.height};
}

Point PicturePoint(Point windowPoint, Size window, Size output, Size picture) {
    const Area area = FitPicture(output, picture);
    if (area.Empty()) return {-1, -1};
    // The centre of the window unit, in output pixels, then in picture pixels.
    const double px = (windowPoint.x + 0.5) / UnitsPerPixel(window.width, output.width);
    const double py = (windowPoint.y + 0.5) / UnitsPerPixel(window.height, output.height);
    return {Floor((px - area.x) * picture.width / area.width),
            Floor((py - area.y) * picture.height / area.height)};
}

Point WindowPoint(Point picturePoint, Size window, Size output, Size picture) {
    const Area area = FitPicture(output, picture);
    if (area.Empty()) return {};
    const double px = area.x + (picturePoint.x + 0.5) * area.width / picture.width;
    const double py = area.y + (picturePoint.y + 0.5) * area.height / picture.height;
    return {Floor(px * UnitsPerPixel(window.width, output.width)),
            Floor(py * UnitsPerPixel(window.height, output.height))};
}

}  // namespace platform
