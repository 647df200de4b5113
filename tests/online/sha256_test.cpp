// SHA-256 against the FIPS 180-4 examples and HMAC-SHA256 against RFC 4231,
// both routes: the build's (libcrypto in native builds) and our portable one.
#include "services/online/sha256.h"

#include <gtest/gtest.h>

#include <string>

#include "services/online/hmac_sha256.h"
#include "services/online/portable_sha256.h"

namespace {

namespace online = services::online;
using online::LowerHex;

// A route's functions, as hex.
struct Route {
    // The route's name is printed with each failing check, so a mismatch shows which
    // implementation produced it.
    const char* name;
    std::string (*sha256)(std::string_view bytes);
    // Hashing the two pieces in turn must give the same digest as hashing them joined.
    std::string (*sha256InPieces)(std::string_view first, std::string_view second);
    std::string (*hmac)(std::string_view key, std::string_view message);
};

// Feeds both pieces to one hasher before Finish and returns the digest as lower-case hex, the same
// form as the expected strings.
template <typename Hash>
std::string InPieces(std::string_view first, std::string_view second) {
    Hash hash;
    hash.Add(first);
    hash.Add(second);
    return LowerHex(hash.Finish());
}

// The portable route has no one-call hash, so its whole-message hash is InPieces with an empty
// second piece, which also checks that an empty Add changes nothing.
const Route kRoutes[] = {
    {"the build's", [](std::string_view bytes) { return LowerHex(online::Sha256Of(bytes)); },
     InPieces<online::Sha256>, online::HmacSha256Hex},
    {"portable", [](std::string_view bytes) { return InPieces<online::portable::Sha256>(bytes, ""); },
     InPieces<online::portable::Sha256>,
     [](std::string_view key, std::string_view message) {
         return LowerHex(online::portable::HmacSha256(key, message));
     }},
};

// The message lengths are 0, 3, 56, 112 and 1,000,000 bytes; the 112-byte message is one string
// spread over three literals that the compiler joins.
TEST(Sha256, PublishedExamples) {
    struct Case {
        std::string message;
        const char* digest;
    };
    const Case cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        // 56 bytes: the padding needs a second block.
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {"abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmnhijklmnoijklmnopjklmnopqklmnopqrlmnopqrsmno"
         "pq"
         "rstnopqrstu",
         "cf5b16a778af8380036ce59e7b0492370b249b11e8f07a51afac45037afee9d1"},
        {std::string(1'000'000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    };
    for (const Route& route : kRoutes)
        for (const Case& c : cases)
            EXPECT_EQ(route.sha256(c.message), c.digest)
                << route.name << ", message of " << c.message.size() << " bytes";
}

// The cuts sit around the 64-byte block and the padding limit: 55 bytes plus the 0x80 byte plus
// the 8-byte length fill exactly 64, and 56 do not fit in one block.
TEST(Sha256, PiecesHashLikeTheWhole) {
    const std::string message(200, 'q');
    for (const Route& route : kRoutes)
        for (std::size_t cut : {0u, 1u, 55u, 56u, 63u, 64u, 65u, 199u})
            EXPECT_EQ(route.sha256InPieces(std::string_view(message).substr(0, cut),
                                           std::string_view(message).substr(cut)),
                      route.sha256(message))
                << route.name << ", cut at " << cut;
}

// Both routes are checked against every case, so a failure names the route and the first 20 bytes
// of the data.
TEST(HmacSha256, Rfc4231Vectors) {
    struct Case {
        std::string key;
        std::string data;
        const char* mac;
    };
    std::string key25;
    // Builds a key of the 25 bytes 0x01 to 0x19, counting up in a char.
    for (char c = 1; c <= 25; ++c) key25 += c;
    const Case cases[] = {
        {std::string(20, '\x0b'), "Hi There",
         "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7"},
        {"Jefe", "what do ya want for nothing?",
         "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843"},
        {std::string(20, '\xaa'), std::string(50, '\xdd'),
         "773ea91e36800e46854db8ebd09181a72959098b3ef8c122d9635514ced565fe"},
        {key25, std::string(50, '\xcd'), "82558a389a443c0ea4cc819899f2083a85f0faa3e578f8077a2e3ff46729665b"},
        {std::string(131, '\xaa'), "Test Using Larger Than Block-Size Key - Hash Key First",
         "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54"},
        {std::string(131, '\xaa'),
         "This is a test using a larger than block-size key and a larger than block-size data. The key needs "
         "to "
         "be hashed before being used by the HMAC algorithm.",
         "9b09ffa71b942fcb27635fbcd5b0e944bfdc63644f0713938a7f51535c3a35e2"},
    };
    for (const Route& route : kRoutes)
        for (const Case& c : cases)
            EXPECT_EQ(route.hmac(c.key, c.data), c.mac) << route.name << ", data: " << c.data.substr(0, 20);
}

// Only the first 32 hex digits, 128 bits of the MAC, are compared, as the truncated vector gives
// only that much.
TEST(HmacSha256, Rfc4231TruncatedVector) {
    for (const Route& route : kRoutes)
        EXPECT_EQ(route.hmac(std::string(20, '\x0c'), "Test With Truncation").substr(0, 32),
                  "a3b6167473100ee06e0c796c2955552b")
            << route.name;
}

}  // namespace
