// SHA-256 for signing score requests, hashing runs and the state a game ends
// in: libcrypto's in native builds, our own (portable_sha256.h) where there
// is no libcrypto. Both give the same digests.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

namespace services::online {

using Sha256Digest = std::array<std::uint8_t, 32>;

// Hashes bytes added in any number of pieces.
class Sha256 {
public:
    Sha256();
    ~Sha256();
    Sha256(Sha256&&) noexcept;
    Sha256& operator=(Sha256&&) noexcept;
    void Add(std::string_view bytes);
    // The digest of everything added; the object is spent afterwards.
    Sha256Digest Finish();

    struct State;  // the route's own

private:
    std::unique_ptr<State> state_;
};

Sha256Digest Sha256Of(std::string_view bytes);

}  // namespace services::online
