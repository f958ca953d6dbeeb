// The host's small parts: letterboxing, share addresses, folders and their lock, text measures.
#include "host/desktop_sharing.hpp"
#include "host/documents.hpp"
#include "host/font_book.hpp"
#include "host/letterbox.hpp"
#include "host/resource_path.hpp"

#include <cstdlib>
#include <gtest/gtest.h>

namespace velmora::host {
namespace {

TEST(Letterbox, TheScreenFitsEvenlyAndTheMarginsLieOutsideIt)
{
    struct Case {
        int pixelWidth, pixelHeight, pointWidth;
        Box visible;
        float pixelsPerUnit;
    };
    // The 960 by 540 screen grows by the smaller of the two ratios and the rest becomes margin.
    // For 1280 by 540 that is min(1.33, 1) = 1, so 320 spare units split into 160 on the left and
    // right. For 960 by 720 the spare 180 split into 90 above and below, and 2560 by 1440 fits
    // exactly, without margins.
    for (const Case c :
         {Case{960, 540, 960, {0, 0, 960, 540}, 1}, Case{1280, 540, 1280, {-160, 0, 1120, 540}, 1},
          Case{960, 720, 960, {0, -90, 960, 630}, 1}, Case{2560, 1440, 1280, {0, 0, 960, 540}, 2.6666667f}}) {
        // The height in points is passed as 0, since the visible box and the pixel scale compared
        // here do not depend on it.
        const Letterbox box = Letterbox::fit(c.pixelWidth, c.pixelHeight, c.pointWidth, 0);
        EXPECT_NEAR(box.visible.left, c.visible.left, 1e-3);
        EXPECT_NEAR(box.visible.top, c.visible.top, 1e-3);
        EXPECT_NEAR(box.visible.right, c.visible.right, 1e-3);
        EXPECT_NEAR(box.visible.bottom, c.visible.bottom, 1e-3);
        EXPECT_NEAR(box.pixelsPerUnit, c.pixelsPerUnit, 1e-4);
    }
    // On a dense screen the mouse's points still land where the pixels are drawn.
    const Letterbox dense = Letterbox::fit(2560, 1440, 1280, 720);
    // There are two pixels to a point here, so the mouse at (640, 360) is at pixel (1280, 720),
    // and dividing by 2.6666667 gives (480, 270).
    const Point centre = dense.toLogical(640, 360);
    EXPECT_NEAR(centre.x, 480, 1e-3);
    EXPECT_NEAR(centre.y, 270, 1e-3);
}

TEST(Sharing, AddressesCarryThePercentEncodedBody)
{
    // The soft hyphen U+00AD is two bytes in UTF-8, and each is encoded by itself, as %C2%AD.
    const std::string body = "I'm playing Velmora a fantasy real \u00adtime strategy mobile game!";
    EXPECT_EQ(DesktopSharing::address(Sharing::Kind::Mail, body),
              "mailto:?body=I%27m%20playing%20Velmora%20a%20fantasy%20real%20%C2%ADtime%20strategy%20mobile%"
              "20game%21");
    // Left as they are, & and = would be read as parts of the address and the others could mean
    // something to a shell; encoded, they are plain text.
    EXPECT_EQ(DesktopSharing::address(Sharing::Kind::Message, "a&b=c;$(rm)"),
              "sms:?body=a%26b%3Dc%3B%24%28rm%29");

    std::vector<std::string> opened;
    DesktopSharing sharing([&](const std::string& url) { return opened.push_back(url), true; });
    std::vector<bool> sent;
    // The social kind never reaches the opener, yet its callback still runs, with false, so a
    // caller is not left waiting.
    sharing.share(Sharing::Kind::Social, "x", [&](bool ok) { sent.push_back(ok); });
    sharing.share(Sharing::Kind::Mail, "x", [&](bool ok) { sent.push_back(ok); });
    EXPECT_FALSE(sharing.canShare(Sharing::Kind::Social));
    EXPECT_EQ(opened, std::vector<std::string>{"mailto:?body=x"});
    EXPECT_EQ(sent, (std::vector<bool>{false, true}));
}

TEST(Folders, APathThatWouldLeaveItsFolderIsRefused)
{
    EXPECT_EQ(resourceFile("/res", "assets/menu/lock.png"),
              std::filesystem::path("/res/assets/menu/lock.png"));
    // A path may contain ".." as long as it ends inside the folder, and it comes back in its
    // shortened form.
    EXPECT_EQ(resourceFile("/res", "assets/../audio/a.mp3"), std::filesystem::path("/res/audio/a.mp3"));
    // These climb out directly, climb out after going down one folder and up two, start at the
    // root, or name nothing. The absolute one needs its own refusal, since joining it to a folder
    // with std::filesystem would drop the folder.
    for (const char* outside : {"../velmora.db", "assets/../../etc/passwd", "/etc/passwd", ""})
        EXPECT_FALSE(resourceFile("/res", outside)) << outside;
}

TEST(Folders, TheSavedGameLivesUnderXdgDataHomeAndOneCopyHoldsIt)
{
    std::string made = (std::filesystem::temp_directory_path() / "velmora-folders-XXXXXX").string();
    // mkdtemp replaces the X's in place, so it needs the string's own buffer, and base can be
    // taken from it only afterwards.
    ASSERT_TRUE(mkdtemp(made.data()));
    const std::filesystem::path base = made;
    setenv("XDG_DATA_HOME", base.c_str(), 1);
    const std::filesystem::path folder = documentsFolder();
    EXPECT_EQ(folder, base / "velmora");
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    {
        InstanceLock first(folder);
        // Both locks belong to one process, so the lock must keep out a second object and not just
        // a second process. Leaving this block releases it for the check that follows.
        InstanceLock second(folder);
        EXPECT_TRUE(first.held());
        EXPECT_FALSE(second.held());
    }
    EXPECT_TRUE(InstanceLock(folder).held()) << "the lock goes with the copy that held it";
    const std::string id = deviceId(folder, 1);
    EXPECT_EQ(id.size(), 32u);
    // The second argument has changed from 1 to 2, but the id made by the first call is the one
    // that counts.
    EXPECT_EQ(deviceId(folder, 2), id) << "made once for each documents folder";
    std::filesystem::remove_all(base);
}

TEST(Fonts, TextsAreMeasuredTheSameWayWhateverTheirSizeOnScreen)
{
    FontBook fonts;
    const TextStyle line{.font = "Titania", .size = 24};
    const Size one = fonts.measure("Farming Campaign 1", line);
    EXPECT_GT(one.width, 100);
    EXPECT_GT(one.height, 20);
    EXPECT_LT(one.height, 40);
    // Twice the size, twice the measure within a rounding: outlines scale in proportion.
    const Size twice = fonts.measure("Farming Campaign 1", TextStyle{.font = "Titania", .size = 48});
    // Whole-unit rounding may differ between the two sizes, hence the tolerance.
    EXPECT_NEAR(twice.width, 2 * one.width, 1.5);

    const TextStyle wrapped{.font = "Cartoonist", .size = 20, .wrapWidth = 200};
    const Size box = fonts.measure("Rama's village waits for its first harvest under the hills", wrapped);
    // A wrapped text reports the wrap width itself, even if its lines are shorter. More than 2.5
    // times the height of a single line means that it took at least three.
    EXPECT_EQ(box.width, 200);
    EXPECT_GT(box.height, 2.5f * fonts.measure("Rama", wrapped).height);
    // A family that fontconfig does not know still gets the system's sans, not nothing.
    EXPECT_GT(fonts.measure("Harvest", TextStyle{.font = "No Such Family", .size = 24}).width, 40);
}

} // namespace
} // namespace velmora::host
