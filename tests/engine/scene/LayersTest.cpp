/*
 * Checks the table that links layer names to numbers and to bit masks. It is reached through
 * static calls, so the tests share it and a name defined in one may still be there in the next.
 */
#include <gtest/gtest.h>

#include "engine/scene/Layers.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::Layers;

TEST(Layers, GameLayersTakeFreeSlotsAndMasksAreBuiltFromNames) {
    const int cueBall = Layers::Define("cueBall");
    const int balls = Layers::Define("ballsLayer");
    EXPECT_GE(cueBall, 8);
    EXPECT_NE(balls, cueBall);
    EXPECT_EQ(Layers::Define("cueBall"), cueBall);
    EXPECT_EQ(Layers::NameToLayer("ballsLayer"), balls);
    EXPECT_EQ(Layers::LayerToName(balls), "ballsLayer");
    EXPECT_EQ(Layers::NameToLayer("UI"), Layers::kUI);
    EXPECT_EQ(Layers::GetMask({"cueBall", "ballsLayer"}), (1u << cueBall) | (1u << balls));
}

TEST(Layers, UnknownNamesAreReportedAndLeftOut) {
    support::LogCapture log;
    EXPECT_EQ(Layers::NameToLayer("noSuchLayer"), -1);
    EXPECT_EQ(Layers::LayerToName(40), "");
    // "Default" is layer 0, hence the mask 1; the unknown name's -1 must not reach the shift.
    EXPECT_EQ(Layers::GetMask({"noSuchLayer", "Default"}), 1u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "\"noSuchLayer\""));
}

}  // namespace
