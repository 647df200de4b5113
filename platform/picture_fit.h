// Where the game's picture goes in a window of any size, and back: the
// picture is scaled by whole steps where they fit (every pixel a sharp square
// of the same size), shrunk to fit a window smaller than the picture, and
// centred between black bars. With HiDPI a window measures its size and the
// pointer in units larger than its pixels.
#pragma once

namespace platform {

struct Size {
    int width = 0, height = 0;
};

struct Point {
    int x = 0, y = 0;
};

struct Area {
    int x = 0, y = 0, width = 0, height = 0;
    bool Empty() const { return width <= 0 || height <= 0; }
};

// The area of an output of `output` pixels that the picture fills.
Area FitPicture(Size output, Size picture);

// The picture pixel under a window position (window units). Positions in the
// bars lie off the picture: below 0 or at its width or height and beyond.
Point PicturePoint(Point windowPoint, Size window, Size output, Size picture);

// The window position (window units) at the centre of a picture pixel.
Point WindowPoint(Point picturePoint, Size window, Size output, Size picture);

}  // namespace platform
