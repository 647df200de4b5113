// A scratch folder of the test's own as the working directory, where
// settings.dat is read and written; the settings at their start values.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/state_registry.h"
#include "tests/settings/settings_bytes.h"
#include "tests/temp_path.h"

namespace settings_test {

class SettingsFolder : public ::testing::Test {
protected:
    void SetUp() override {
        folder = testing_support::TempPathForThisTest("settings");
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        before = std::filesystem::current_path();
        std::filesystem::current_path(folder);
        platform::ResetAllState();
    }
    void TearDown() override {
        std::filesystem::current_path(before);
        std::filesystem::remove_all(folder);
    }

    static void WriteFile(const std::string& bytes) {
        std::ofstream("settings.dat", std::ios::binary) << bytes;
    }
    static std::string ReadFile() {
        std::ifstream in("settings.dat", std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    std::filesystem::path folder, before;
};

}  // namespace settings_test
