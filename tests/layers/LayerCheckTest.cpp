// Every #include of the sources stays within its layer or goes down: a header of
// a higher layer fails here, naming file and line, even where it would link.
#include "layers/LayerCheck.h"

#include <gtest/gtest.h>

#include <string>

namespace {
std::string Names(const std::vector<LayerSpec>& layers) {
    std::string out;
    for (const LayerSpec& l : layers) out += (out.empty() ? "" : " ") + l.name;
    return out;
}
}  // namespace

TEST(LayerCheckTest, EveryIncludeOfTheProjectGoesDownOrSideways) {
    const std::vector<LayerSpec> layers = ReadLayerOrder(std::string(MK_SOURCE_ROOT) + "/CMakeLists.txt");
    // The order the build defines; a change of it is a change of the design.
    ASSERT_EQ(Names(layers), "platform foundation data profile audio race ui game app");
    const LayerReport report = CheckLayers(MK_SOURCE_ROOT, layers);
    EXPECT_GT(report.filesRead, 200);
    EXPECT_GT(report.layeredIncludes, 500);
    for (const LayerViolation& v : report.violations) ADD_FAILURE() << v.Describe();
}

TEST(LayerCheckTest, ReadsTheLayersAndTheirFoldersInBuildOrder) {
    const std::vector<LayerSpec> layers = ReadLayerOrder(std::string(MK_TEST_FIXTURES) + "/layers/layers.cmake");
    ASSERT_EQ(Names(layers), "low high top");
    EXPECT_EQ(layers[1].dirs, (std::vector<std::string>{"src/high", "src/side"}));
    EXPECT_EQ(layers[0].dirs, (std::vector<std::string>{"src/low"}));
}

// The fixture tree: low <- high (with side) <- top. One upward include in low,
// every other kind of include allowed or ignored.
TEST(LayerCheckTest, AnUpwardIncludeIsNamedWithFileAndLine) {
    const std::string root = std::string(MK_TEST_FIXTURES) + "/layers";
    const LayerReport report = CheckLayers(root, ReadLayerOrder(root + "/layers.cmake"));
    ASSERT_EQ(report.violations.size(), 2u);
    EXPECT_EQ(report.violations[0].Describe(), "src/low/Wrong.h:4: includes \"high/High.h\" (layer high) from layer low");
    EXPECT_EQ(report.violations[1].Describe(), "src/side/Sideways.cpp:2: includes \"top/Top.h\" (layer top) from layer high");
    EXPECT_EQ(report.filesRead, 6);
}
