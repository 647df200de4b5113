// The lower-case hex form requests carry; HmacSha256 itself is the route's
// (sha256_libcrypto.cpp or sha256_portable_route.cpp).
#include "services/online/hmac_sha256.h"

namespace services::online {

std::string LowerHex(const Sha256Digest& digest) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    text.reserve(2 * digest.size());
    for (std::uint8_t byte : digest) {
        text += kDigits[byte >> 4];
        text += kDigits[byte & 0x0f];
    }
    return text;
}

std::string HmacSha256Hex(std::string_view key, std::string_view message) {
    return LowerHex(HmacSha256(key, message));
}

}  // namespace services::online
