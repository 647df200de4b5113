// Fuzz target for the settings loader: any bytes load without a crash, a
// hang or unbounded memory; every text stays within the line bound and on
// one line; and whatever was loaded saves and loads back to the same values.
// Built with clang++ and libFuzzer from the loader's own sources only.
#include <stdio.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/files.h"
#include "platform/state_registry.h"
#include "services/online_table.h"
#include "services/settings_file.h"
#include "services/settings_values.h"

namespace {

void Require(bool condition) {
    if (!condition) std::abort();
}

bool IsOneBoundedLine(const std::string& text) {
    return text.size() <= services::kMaxSettingsLine &&
           text.find_first_of(std::string("\r\n\0", 3)) == std::string::npos;
}

void LoadFrom(const void* bytes, std::size_t size) {
    // fmemopen takes a writable pointer but, opened for reading, never writes.
    platform::File file(::fmemopen(const_cast<void*>(bytes), size, "rb"));
    Require(file.Handle() != nullptr);
    services::ReadSettings(file);
}

std::string Saved() {
    char* bytes = nullptr;
    std::size_t size = 0;
    platform::File file(::open_memstream(&bytes, &size));
    Require(file.Handle() != nullptr && services::WriteSettings(file) && platform::CloseFile(file));
    std::string saved(bytes, size);
    std::free(bytes);
    return saved;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    platform::ResetAllState();
    LoadFrom(data, size);
    Require(IsOneBoundedLine(services::PlayerName));
    for (const auto* column :
         {&services::OnlineNames, &services::OnlineScores, &services::OnlineLevels, &services::OnlineSpare})
        for (const std::string& text : *column) Require(IsOneBoundedLine(text));

    const std::string loaded = platform::DumpState();
    const std::string saved = Saved();
    platform::ResetAllState();
    LoadFrom(saved.data(), saved.size());
    Require(platform::DumpState() == loaded);
    return 0;
}
