// SHA-256 and HMAC-SHA256 through libcrypto, which uses the processor's SHA
// instructions where it has them.
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/sha.h>

#include <new>

#include "services/online/hmac_sha256.h"
#include "services/online/sha256.h"

namespace services::online {

// Hashes and signs through libcrypto. Each Sha256 owns one digest context in State, made and set
// up in the constructor, fed by Add and read out by Finish. Sha256Of and HmacSha256 hash in one
// call, with no object. A context that cannot be made or set up, and a failed HMAC call, are
// thrown as std::bad_alloc.
struct Sha256::State {
    EVP_MD_CTX* context = EVP_MD_CTX_new();
    ~State() { EVP_MD_CTX_free(context); }
};

Sha256::Sha256() : state_(std::make_unique<State>()) {
    // Throwing here means a constructed object always holds a set-up context.
    if (!state_->context || EVP_DigestInit_ex(state_->context, EVP_sha256(), nullptr) != 1)
        throw std::bad_alloc();
}

Sha256::~Sha256() = default;
Sha256::Sha256(Sha256&&) noexcept = default;
Sha256& Sha256::operator=(Sha256&&) noexcept = default;

void Sha256::Add(std::string_view bytes) { EVP_DigestUpdate(state_->context, bytes.data(), bytes.size()); }

Sha256Digest Sha256::Finish() {
    Sha256Digest digest{};
    EVP_DigestFinal_ex(state_->context, digest.data(), nullptr);
    return digest;
}

Sha256Digest Sha256Of(std::string_view bytes) {
    Sha256Digest digest{};
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data());
    return digest;
}

Sha256Digest HmacSha256(std::string_view key, std::string_view message) {
    Sha256Digest mac{};
    unsigned int length = 0;
    // HMAC takes the key length as an int; a null return is thrown as bad_alloc.
    if (!HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
              reinterpret_cast<const unsigned char*>(message.data()), message.size(), mac.data(), &length))
        throw std::bad_alloc();
    return mac;
}

}  // namespace services::online
