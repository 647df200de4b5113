// SHA-256 as FIPS 180-4 describes it (64-byte blocks, 64 rounds, big-endian
// words) and HMAC over it: H((K ^ opad) || H((K ^ ipad) || message)).
#include "services/online/portable_sha256.h"

#include <algorithm>
#include <bit>
#include <string>

namespace services::online::portable {

namespace {

// The value at index t is added in round t of CompressBlock.
constexpr std::array<std::uint32_t, 64> kRoundConstants = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2,
};

// The constructor copies these into `state_`, and each CompressBlock adds its result onto them.
constexpr std::array<std::uint32_t, 8> kInitialState = {
    0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a, 0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19,
};

// The first byte is the most significant: bytes 01 02 03 04 give 0x01020304.
std::uint32_t BigEndianWord(const std::uint8_t* bytes) {
    return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[2]} << 8 |
           std::uint32_t{bytes[3]};
}

}  // namespace

Sha256::Sha256() : state_(kInitialState) {}

void Sha256::Add(std::string_view bytes) {
    // The whole input is counted up front for the length in Finish's padding. Bytes are buffered
    // in `block_` and compressed each time it fills. With 100 bytes into an empty block, 64 are
    // compressed and 36 wait with `blockUsed_` at 36.
    totalBytes_ += bytes.size();
    while (!bytes.empty()) {
        const std::size_t taken = std::min(bytes.size(), block_.size() - blockUsed_);
        std::copy_n(bytes.begin(), taken, block_.begin() + static_cast<std::ptrdiff_t>(blockUsed_));
        blockUsed_ += taken;
        bytes.remove_prefix(taken);
        if (blockUsed_ == block_.size()) CompressBlock();
    }
}

Digest Sha256::Finish() {
    // The count wraps modulo 2^64, which is the width of the length field.
    const std::uint64_t totalBits = totalBytes_ * 8;
    // Padding: one 1 bit, zeros up to 56 bytes into a block, then the bit length.
    block_[blockUsed_++] = 0x80;
    // Past 56 bytes there is no room for the 8-byte length, so an extra block is needed. With 60
    // bytes buffered, the marker makes 61: zeros fill to 64, that block is compressed, and a fresh
    // block gets 56 zeros and the length.
    if (blockUsed_ > 56) {
        while (blockUsed_ < block_.size()) block_[blockUsed_++] = 0;
        CompressBlock();
    }
    while (blockUsed_ < 56) block_[blockUsed_++] = 0;
    // The length goes in most significant byte first, filling bytes 56 to 63.
    for (int i = 7; i >= 0; --i) block_[blockUsed_++] = static_cast<std::uint8_t>(totalBits >> (8 * i));
    CompressBlock();

    Digest digest{};
    // Each state word is written big-endian, giving 32 bytes.
    for (std::size_t i = 0; i < state_.size(); ++i)
        for (std::size_t b = 0; b < 4; ++b)
            digest[4 * i + b] = static_cast<std::uint8_t>(state_[i] >> (24 - 8 * b));
    return digest;
}

void Sha256::CompressBlock() {
    std::array<std::uint32_t, 64> w{};
    for (std::size_t t = 0; t < 16; ++t) w[t] = BigEndianWord(&block_[4 * t]);
    // This expands 16 words to 64. Unsigned sums wrap modulo 2^32, as the algorithm needs.
    for (std::size_t t = 16; t < 64; ++t) {
        const std::uint32_t s0 = std::rotr(w[t - 15], 7) ^ std::rotr(w[t - 15], 18) ^ (w[t - 15] >> 3);
        const std::uint32_t s1 = std::rotr(w[t - 2], 17) ^ std::rotr(w[t - 2], 19) ^ (w[t - 2] >> 10);
        w[t] = w[t - 16] + s0 + w[t - 7] + s1;
    }

    // These are working copies; `state_` changes only after all 64 rounds.
    auto [a, b, c, d, e, f, g, h] = state_;
    for (std::size_t t = 0; t < 64; ++t) {
        const std::uint32_t sum1 = std::rotr(e, 6) ^ std::rotr(e, 11) ^ std::rotr(e, 25);
        // Takes the bits of f where e is 1 and of g where e is 0.
        const std::uint32_t choose = (e & f) ^ (~e & g);
        const std::uint32_t t1 = h + sum1 + choose + kRoundConstants[t] + w[t];
        const std::uint32_t sum0 = std::rotr(a, 2) ^ std::rotr(a, 13) ^ std::rotr(a, 22);
        const std::uint32_t majority = (a & b) ^ (a & c) ^ (b & c);
        const std::uint32_t t2 = sum0 + majority;
        h = g;
        g = f;
        f = e;
        e = d + t1;
        d = c;
        c = b;
        b = a;
        a = t1 + t2;
    }
    // The worked values are added onto the state.
    const std::array<std::uint32_t, 8> worked = {a, b, c, d, e, f, g, h};
    for (std::size_t i = 0; i < state_.size(); ++i) state_[i] += worked[i];
    // Both Add and Finish depend on this reset to start the next block empty.
    blockUsed_ = 0;
}

namespace {

constexpr std::size_t kBlockBytes = 64;

// A key longer than 64 bytes is replaced by its 32-byte digest. Shorter keys, and a key of exactly
// 64 bytes, are used as they are. Either way the key is zero-filled to 64, then every byte is
// XORed with `pad`.
std::string PaddedKey(std::string_view key, char pad) {
    std::string block(kBlockBytes, '\0');
    if (key.size() > kBlockBytes) {
        // Keys longer than a block are hashed first.
        Sha256 hash;
        hash.Add(key);
        const Digest hashed = hash.Finish();
        std::copy(hashed.begin(), hashed.end(), block.begin());
    } else {
        std::copy(key.begin(), key.end(), block.begin());
    }
    for (char& c : block) c = static_cast<char>(c ^ pad);
    return block;
}

}  // namespace

// The inner hash covers the key XOR 0x36 and the message; the outer hash covers the key XOR 0x5c
// and the 32-byte inner digest.
Digest HmacSha256(std::string_view key, std::string_view message) {
    Sha256 inner;
    inner.Add(PaddedKey(key, 0x36));
    inner.Add(message);
    const Digest innerDigest = inner.Finish();

    Sha256 outer;
    outer.Add(PaddedKey(key, 0x5c));
    // Views the digest bytes as chars to fit Add's string_view.
    outer.Add({reinterpret_cast<const char*>(innerDigest.data()), innerDigest.size()});
    return outer.Finish();
}

}  // namespace services::online::portable
