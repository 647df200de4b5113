// snatchkin-fingerprint OUT.cpp: writes the source of shell::PlayFingerprint,
// the fingerprint of the tables, masks and sprite sheets embedded in this
// build, so that the game never works it out as it starts.
#include <cstdio>
#include <fstream>

#include "assets/registry.h"
#include "shell/play_fingerprint.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: snatchkin-fingerprint OUT.cpp\n", stderr);
        return 2;
    }
    if (!assets::RegisterEmbeddedAssets()) {
        std::fputs("snatchkin-fingerprint: the embedded asset pack is damaged\n", stderr);
        return 1;
    }
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out << "// Made by snatchkin-fingerprint when the game was built.\n"
           "#include \"shell/run_state.h\"\n\n"
           "const services::runs::Digest& shell::PlayFingerprint() {\n"
           "    static constexpr services::runs::Digest kFingerprint{";
    const char* separator = "";
    char byte[8];
    for (std::uint8_t value : shell::FingerprintOfEmbeddedData()) {
        std::snprintf(byte, sizeof byte, "0x%02x", value);
        out << separator << byte;
        separator = ", ";
    }
    out << "};\n    return kFingerprint;\n}\n";
    out.close();
    if (!out) {
        std::fprintf(stderr, "snatchkin-fingerprint: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
