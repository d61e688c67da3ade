/*
 * Checks that layouts name controls only through declared ControlName values, and that a wrong
 * name ends the program with that name in the message. A concept proves at compile time that
 * lookups and each kind of rule refuse const char* and QString. TwoControlWindow holds a SkinImage
 * and a plain box; each death case applies the window's two rules plus one bad rule in a fresh
 * window. Reading a place never laid out dies the same way from the builder and from the finished
 * layout.
 */
#include "skin/Layout.h"
#include "skin/MainNames.h"
#include "skin/SkinControls.h"
#include "skin/SkinnedWindow.h"
#include "skin/SmallNames.h"
#include "support/LayoutTable.h"
#include "support/RecordingWindowSystem.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

namespace N = MainNames;

// Layout rules and lookups take declared names only, so a name typed as a string, misspelt
// or not, does not compile.
template <class Name>
concept LayoutTakes = requires(const Layout& layout, LayoutBuilder& at, Name name) {
    layout[name];
    at[name];
    at.image(name, SkinKey::title1, 0, 0);
    at.stretched(name, SkinKey::title1, TwipRect{});
    at.label(name, 0, 0);
    at.box(name, TwipRect{});
};
static_assert(LayoutTakes<ControlName>);
// Only an explicit ControlName(...), as in the misspelt case, turns text into a name.
static_assert(!LayoutTakes<const char*>);
static_assert(!LayoutTakes<QString>);

// A window built as the windows are: a picture and a plain box under their declared names.
class TwoControlWindow : public SkinnedWindow {
public:
    TwoControlWindow(ButtonPressFlag& flag, WindowSystem& windowSystem)
        : SkinnedWindow(flag, windowSystem, {}, 1500, 1500, nullptr) {
        addImage(N::imgComBar);
        auto* box = new QWidget(this);
        // A plain QWidget, not a SkinImage, so laying it out as an image finds no control of that
        // kind.
        box->setObjectName(N::picture1);
    }
    using SkinnedWindow::applyLayout;
};

class ControlNameTest : public ::testing::Test {
protected:
    // Applies the window's two rules and one more, in a fresh window.
    void applyWithOneMore(const std::function<void(LayoutBuilder&)>& rule) {
        TwoControlWindow window(flag, windowSystem);
        LayoutBuilder at(square(195));
        at.image(N::imgComBar, SkinKey::win_button1, 150, 300);
        at.box(N::picture1, {300, 300, 600, 300});
        rule(at);
        window.applyLayout(at.layout(), SkinImages());
        // Read back in pixels: at 15 twips a pixel, 150, 300 and 195 twips become the 10, 20 and
        // 13 the first check expects.
        placedPicture = window.findChild<SkinImage*>(N::imgComBar)->geometry();
    }

    ButtonPressFlag flag;
    RecordingWindowSystem windowSystem;
    QRect placedPicture;
};

} // namespace

// Release builds included: the checks are no assertions.
TEST_F(ControlNameTest, ALayoutNamingAControlTheWindowLacksEndsTheProgramWithTheName) {
    // The threadsafe style re-runs the test binary for each death case instead of forking the
    // running process as it stands.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    applyWithOneMore([](LayoutBuilder&) {});
    EXPECT_EQ(placedPicture, QRect(10, 20, 13, 13));

    const struct {
        const char* what;
        std::function<void(LayoutBuilder&)> rule;
        const char* message;
    } cases[] = {
        {"misspelt",
         [](LayoutBuilder& at) {
             at.box(ControlName("ImgComBr"), {0, 0, 15, 15});
         },
         "no control ImgComBr"},
        {"another window's",
         [](LayoutBuilder& at) {
             at.box(SmallNames::txtWaZi, {0, 0, 15, 15});
         },
         "no control TxtWaZi"},
        {"a box laid out as a picture",
         [](LayoutBuilder& at) { at.image(N::picture1, SkinKey::win_button1, 0, 0); },
         "no control Picture1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_DEATH(applyWithOneMore(c.rule), c.message);
    }
}

TEST_F(ControlNameTest, ALayoutReadingAPlaceNotYetLaidOutEndsTheProgramWithTheName) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    LayoutBuilder at(square(195));
    at.image(N::imgComBar, SkinKey::win_button1, 150, 300);
    // 150 + 195 = 345.
    EXPECT_EQ(at[N::imgComBar].right(), 345);
    EXPECT_DEATH(at[N::imgComSave], "ImgComSave is not laid out");
    EXPECT_DEATH(at.layout()[N::imgComSave], "ImgComSave is not laid out");
}
