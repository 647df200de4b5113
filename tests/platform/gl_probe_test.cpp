// Which OpenGL renderers draw in software, by the names they report.
#include "platform/gl_probe.h"

#include <gtest/gtest.h>

namespace {

TEST(GlProbe, SoftwareRasterisersAreToldFromGraphicsCardsByName) {
    const std::pair<const char*, bool> cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Software Rasterizer", true},
        {"zink Vulkan 1.3(llvmpipe (LLVM 15.0.6, 256 bits) (MESA_LLVMPIPE))", true},
        // A graphics card whose shader compiler is LLVM draws in hardware.
        {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-18-amd64)", false},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", false},
        {"virgl (AMD Radeon RX 6600)", false},
    };
    for (const auto& [name, software] : cases)
        EXPECT_EQ(platform::IsSoftwareRasteriser(name), software) << name;
}

}  // namespace
