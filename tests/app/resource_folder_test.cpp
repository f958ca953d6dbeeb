#include "app/resource_folder.hpp"

#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace velmora {
namespace {

namespace fs = std::filesystem;

/// A folder of the test's own, laid out as a build folder or an install would be, gone after the test.
class Layout {
public:
    Layout()
        : root_(fs::temp_directory_path() /
                ("velmora-layout-" +
                 std::string(testing::UnitTest::GetInstance()->current_test_info()->name())))
    {
        fs::remove_all(root_);
        fs::create_directories(root_);
    }
    ~Layout() { fs::remove_all(root_); }
    Layout(const Layout&) = delete;
    Layout& operator=(const Layout&) = delete;

    fs::path make(const std::string& folder) const
    {
        fs::create_directories(root_ / folder);
        return root_ / folder;
    }
    const fs::path& root() const { return root_; }

private:
    fs::path root_;
};

const fs::path installed = "../share/velmora/resources";

struct Case {
    std::string name;
    std::vector<std::string> folders; // made under the layout's root
    std::string program;              // the program's path under the root
    std::optional<std::string> found; // the resource folder expected, under the root
};

class FindResources : public testing::TestWithParam<Case> {};

TEST_P(FindResources, LooksBesideTheProgramThenInTheInstalledShareFolder)
{
    const Case& c = GetParam();
    Layout layout;
    for (const auto& folder : c.folders)
        layout.make(folder);
    const auto found = findResources(layout.root() / c.program, installed);
    if (c.found)
        EXPECT_EQ(found, layout.root() / *c.found);
    else
        EXPECT_EQ(found, std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, FindResources,
    testing::Values(
        Case{"BuildFolder", {"build/resources/assets"}, "build/velmora", "build/resources"},
        Case{"InstallPrefix",
             {"prefix/bin", "prefix/share/velmora/resources/assets"},
             "prefix/bin/velmora",
             "prefix/share/velmora/resources"},
        Case{"BesideWinsOverInstalled",
             {"prefix/bin/resources/assets", "prefix/share/velmora/resources/assets"},
             "prefix/bin/velmora",
             "prefix/bin/resources"},
        // A resources folder without the pictures in it, as a half-removed install leaves, is passed over.
        Case{"EmptyFolderSkipped",
             {"prefix/bin/resources", "prefix/share/velmora/resources/assets"},
             "prefix/bin/velmora",
             "prefix/share/velmora/resources"},
        Case{"Neither", {"elsewhere/bin"}, "elsewhere/bin/velmora", std::nullopt}),
    [](const testing::TestParamInfo<Case>& param) { return param.param.name; });

TEST(ResourceCandidates, NameTheInstalledFolderWithoutDotDot)
{
    const auto candidates = resourceCandidates("/opt/game/bin/velmora", installed);
    EXPECT_EQ(candidates,
              (std::vector<fs::path>{"/opt/game/bin/resources", "/opt/game/share/velmora/resources"}));
}

} // namespace
} // namespace velmora
