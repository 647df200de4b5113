// Pictures decoded ahead of their loading: the start-up's asset check
// decodes every picture to check it and keeps what it decoded, so that the
// loads that follow do not decode the same bytes again.
#pragma once

#include <string_view>

#include "platform/picture.h"

namespace platform {

void KeepDecodedPicture(std::string_view assetName, Picture picture);

// The registered picture: the one kept for it (handed over, so kept only
// until this first use) or its bytes decoded now. False when it is not
// registered or does not decode.
bool DecodeAssetPicture(std::string_view assetName, Picture& out);

}  // namespace platform
