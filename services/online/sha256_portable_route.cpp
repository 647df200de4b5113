// SHA-256 and HMAC-SHA256 of our own, for builds without libcrypto.
#include "services/online/hmac_sha256.h"
#include "services/online/portable_sha256.h"
#include "services/online/sha256.h"

namespace services::online {

// Routes the shared Sha256 interface and HmacSha256 to the portable implementation: State holds a
// portable::Sha256 that Add and Finish forward to.
struct Sha256::State {
    portable::Sha256 hash;
};

Sha256::Sha256() : state_(std::make_unique<State>()) {}
Sha256::~Sha256() = default;
Sha256::Sha256(Sha256&&) noexcept = default;
Sha256& Sha256::operator=(Sha256&&) noexcept = default;

void Sha256::Add(std::string_view bytes) { state_->hash.Add(bytes); }
Sha256Digest Sha256::Finish() { return state_->hash.Finish(); }

Sha256Digest Sha256Of(std::string_view bytes) {
    // A fresh hasher for each call, so calls share no state.
    portable::Sha256 hash;
    hash.Add(bytes);
    return hash.Finish();
}

Sha256Digest HmacSha256(std::string_view key, std::string_view message) {
    return portable::HmacSha256(key, message);
}

}  // namespace services::online
