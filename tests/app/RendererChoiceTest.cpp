// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/RendererChoice.h"

#include <QByteArray>

#include <QtGlobal>

#include <gtest/gtest.h>

namespace zentaro::platform {
namespace {

struct RendererRow {
    Renderer requested;
    WindowUse use;
    bool hardwareDriver;
    Renderer expected;
};

class RendererResolution : public ::testing::TestWithParam<RendererRow> {};

TEST_P(RendererResolution, FollowsTheRequestElseTheWindowsAndTheDriver) {
    const RendererRow& row = GetParam();
    EXPECT_EQ(resolveRenderer(row.requested, row.use, row.hardwareDriver), row.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, RendererResolution,
    ::testing::Values(
        // Left to itself: the app draws with the GPU only through a hardware driver, all-day windows never.
        RendererRow{Renderer::automatic, WindowUse::interactive, true, Renderer::gpu},
        RendererRow{Renderer::automatic, WindowUse::interactive, false, Renderer::cpu},
        RendererRow{Renderer::automatic, WindowUse::alwaysOn, true, Renderer::cpu},
        RendererRow{Renderer::automatic, WindowUse::alwaysOn, false, Renderer::cpu},
        // What the user asks for stands, whatever the session offers.
        RendererRow{Renderer::gpu, WindowUse::alwaysOn, false, Renderer::gpu},
        RendererRow{Renderer::cpu, WindowUse::interactive, true, Renderer::cpu}));

TEST(RendererNames, ReadTheThreeChoicesAndRefuseOthers) {
    EXPECT_EQ(rendererNamed("auto"), Renderer::automatic);
    EXPECT_EQ(rendererNamed("cpu"), Renderer::cpu);
    EXPECT_EQ(rendererNamed("software"), std::nullopt);
    EXPECT_EQ(rendererNamed("gpu"), Renderer::gpu);
    EXPECT_EQ(rendererNamed("GPU"), std::nullopt);
    EXPECT_EQ(rendererNamed(""), std::nullopt);
    EXPECT_EQ(rendererNamed("opengl"), std::nullopt);
}

// The offscreen platform of the tests has no hardware driver, so only a request gives the GPU renderer.
TEST(RendererChoice, TheOptionBeatsTheEnvironmentWhichBeatsTheAutomaticChoice) {
    qunsetenv("ZENTARO_GRAPHICS");
    EXPECT_EQ(chooseRenderer(std::nullopt, WindowUse::interactive), Renderer::cpu);
    qputenv("ZENTARO_GRAPHICS", "gpu");
    EXPECT_EQ(chooseRenderer(std::nullopt, WindowUse::alwaysOn), Renderer::gpu);
    EXPECT_EQ(chooseRenderer(Renderer::cpu, WindowUse::interactive), Renderer::cpu);
    qputenv("ZENTARO_GRAPHICS", "vulkan");
    EXPECT_EQ(chooseRenderer(std::nullopt, WindowUse::interactive), std::nullopt);
    EXPECT_EQ(chooseRenderer(Renderer::automatic, WindowUse::interactive), Renderer::cpu);
    qunsetenv("ZENTARO_GRAPHICS");
}

}  // namespace
}  // namespace zentaro::platform
