// SHA-256 (FIPS 180-4) and HMAC-SHA256 (RFC 2104) of our own, for builds
// without libcrypto (the browser's); native builds sign and hash through
// libcrypto behind the same functions (sha256.h, hmac_sha256.h).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace services::online::portable {

using Digest = std::array<std::uint8_t, 32>;

// Hashes bytes added in any number of pieces.
class Sha256 {
public:
    Sha256();
    void Add(std::string_view bytes);
    // The digest of everything added; the object is spent afterwards.
    Digest Finish();

private:
    void CompressBlock();

    std::array<std::uint32_t, 8> state_;
    std::array<std::uint8_t, 64> block_{};
    std::size_t blockUsed_ = 0;
    std::uint64_t totalBytes_ = 0;
};

Digest HmacSha256(std::string_view key, std::string_view message);

}  // namespace services::online::portable
