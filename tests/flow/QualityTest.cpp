/*
 * Simulates devices by memory, graphics processor name and core count, and checks which quality
 * tier the manager settles on and what frame rate follows. The manager is a singleton that picks
 * its tier when it is made, so each case sets the device first, calls Instance and frees the
 * manager before the next case. The second fixture repeats the frame rate check with the resource
 * root set to the game's own assets.
 */
#include "flow/Quality.h"

#include "FlowTestKit.h"

namespace {

using FlowTests::WorldTest;

class QualityTest : public WorldTest {
protected:
    void Device(int ram, std::string gpu, int cores) {
        Platform::SetSimulatedDevice(Platform::DeviceInfo{ram, cores, std::move(gpu)});
    }
};

TEST_F(QualityTest, TheFirstTierTheDeviceMeetsSetsTheFrameRate) {
    struct Case {
        int ram;
        const char* gpu;
        int cores;
        int fps;
    };
    // One short measure is enough to miss a tier: the same processor and memory give 60 with 8
    // cores but 30 with 2.
    for (const Case& c :
         {Case{3000, "Korin (TM) 330", 8, 60}, Case{3000, "Korin 330", 2, 30}, Case{2048, "VEXA-T720", 4, 60},
          Case{1024, "Unknown Chip", 8, 30}, Case{256, "Korin 330", 8, -1}}) {
        SCOPED_TRACE(c.gpu);
        Device(c.ram, c.gpu, c.cores);
        // Clears the rate left by the previous case. The last device meets no tier, so it must
        // leave this -1 untouched and have no current quality.
        Time::SetTargetFrameRate(-1);
        QualityManager::Instance();
        EXPECT_EQ(Time::TargetFrameRate(), c.fps);
        EXPECT_EQ(QualityManager::Instance().CurrentQuality() != nullptr, c.fps != -1);
        QualityManager::FreeInstance();
    }
}

TEST_F(QualityTest, ProcessorNamesCompareWithoutCaseBlanksDashesAndDecorations) {
    EXPECT_EQ(QualityManager::GetUnifiedGraphicsDeviceName("Vexa-T720 (TM)"), "vexat720");
    EXPECT_EQ(QualityManager::GetUnifiedGraphicsDeviceName("Pallas 9/GFXWRAPPER"), "pallas9");
    // Both spellings of Pallas 9 reduce to the same name and so score the same 900. A name that is
    // not in the table still gets 100 points.
    for (auto [gpu, points] :
         {std::pair{"korin 330", 600}, {"Pallas 9", 900}, {"Pallas 9 /gfxWrapper", 900}, {"Something Else", 100}}) {
        SCOPED_TRACE(gpu);
        Device(4096, gpu, 4);
        QualityManager& manager = QualityManager::Instance();
        EXPECT_EQ(manager.GetGraphicPoints(), points);
        EXPECT_EQ(manager.CurrentSystems().m_grapicPoints, points);
        QualityManager::FreeInstance();
    }
}

TEST_F(QualityTest, ARequirementIsMetByEqualMeasures) {
    QualityManager::Systems requirement(2048, 600, 4);
    // The object is the requirement and the argument is the device. The three checks after this
    // one each lower a single measure by one, so each measure has to count by itself.
    EXPECT_TRUE(requirement.IsSupported(QualityManager::Systems(2048, 600, 4)));
    EXPECT_FALSE(requirement.IsSupported(QualityManager::Systems(2047, 600, 4)));
    EXPECT_FALSE(requirement.IsSupported(QualityManager::Systems(2048, 599, 4)));
    EXPECT_FALSE(requirement.IsSupported(QualityManager::Systems(2048, 600, 3)));
}

}  // namespace

namespace {

class GameQualityTest : public FlowTests::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // Set after the base set-up, so that this root is the one in force when the manager is
        // made.
        Resources::SetRoot(FlowTests::Fixtures() / ".." / ".." / ".." / "assets");
    }
};

TEST_F(GameQualityTest, TheGamesTablesGiveADesktop60FramesAndASoftwareRenderer30) {
    struct Case {
        int ram;
        const char* gpu;
        int cores;
        int fps;
    };
    // The processor's name alone does not decide: llvmpipe reaches 60 with 8 cores and ample
    // memory, but 30 with one core and 1024.
    for (const Case& c :
         {Case{16000, "llvmpipe (LLVM 15.0.6, 256 bits)", 8, 60},
          Case{8000, "Mesa Intel(R) UHD Graphics 620 (KBL GT2)", 4, 60}, Case{2048, "Some Phone GPU", 2, 60},
          Case{8000, "softpipe", 2, 30}, Case{1024, "llvmpipe (LLVM 15.0.6, 256 bits)", 1, 30}}) {
        SCOPED_TRACE(c.gpu);
        Platform::SetSimulatedDevice(Platform::DeviceInfo{c.ram, c.cores, c.gpu});
        QualityManager::Instance();
        EXPECT_EQ(Time::TargetFrameRate(), c.fps);
        QualityManager::FreeInstance();
    }
}

}  // namespace
