/*
 * Tests how PlatformCommandLine picks a Qt platform plugin. The static choice maps the
 * QT_QPA_PLATFORM, DISPLAY and Wayland display values, and whether a -platform argument was given,
 * to a plugin name. The constructor appends "-platform" and that name to the program's arguments.
 * An empty choice adds nothing.
 */
#include "platform/CommandLine.h"

#include <gtest/gtest.h>
#include <utility>

namespace {

// An X display gives xcb even when Wayland is also there, and Wayland alone gives wayland. The
// result is empty whenever the user already chose, by QT_QPA_PLATFORM (a list too) or by a
// -platform argument.
TEST(PlatformCommandLineTest, X11WhereTheSessionOffersItUnlessTheUserChoseAPlatform) {
    const struct {
        const char* what;
        QByteArray qpaPlatform, display, waylandDisplay;
        bool platformArgument;
        QByteArray chosen;
    } cases[] = {
        {"Wayland session with XWayland", "", ":0", "wayland-0", false, "xcb"},
        {"X11 session", "", ":0", "", false, "xcb"},
        {"Wayland alone", "", "", "wayland-0", false, "wayland"},
        {"neither", "", "", "", false, ""},
        {"the user chose Wayland", "wayland", ":0", "wayland-0", false, ""},
        {"the user chose a list", "wayland;xcb", ":0", "wayland-0", false, ""},
        {"the user chose on the command line", "", ":0", "wayland-0", true, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PlatformCommandLine::choice(c.qpaPlatform, c.display, c.waylandDisplay,
                                              c.platformArgument),
                  c.chosen)
            << c.what;
    }
}

// The test changes DISPLAY and QT_QPA_PLATFORM for the whole process, so it saves both first and
// puts them back at its end. With DISPLAY ":42" and no QT_QPA_PLATFORM, the choice is xcb.
TEST(PlatformCommandLineTest, TheChoiceJoinsTheProgramsArgumentsAndAUserChoiceIsKept) {
    const QByteArray display = qgetenv("DISPLAY");
    const QByteArray qpa = qgetenv("QT_QPA_PLATFORM");
    qunsetenv("QT_QPA_PLATFORM");
    qputenv("DISPLAY", ":42");
    // Writable arrays, since argv holds non-const char pointers.
    char program[] = "linkvane";
    char option[] = "--import";
    char platform[] = "-platform";
    char offscreen[] = "offscreen";

    char* plain[] = {program, option, nullptr};
    // An argc of 2 grows to 4: the two arguments, then "-platform" and "xcb", still followed by a
    // null pointer as a C argv is.
    PlatformCommandLine chosen(2, plain);
    ASSERT_EQ(chosen.argc(), 4);
    EXPECT_STREQ(chosen.argv()[0], "linkvane");
    EXPECT_STREQ(chosen.argv()[1], "--import");
    EXPECT_STREQ(chosen.argv()[2], "-platform");
    EXPECT_STREQ(chosen.argv()[3], "xcb");
    EXPECT_EQ(chosen.argv()[4], nullptr);

    // The user passed "-platform offscreen" here, so nothing is added and argc stays 3.
    char* own[] = {program, platform, offscreen, nullptr};
    PlatformCommandLine kept(3, own);
    ASSERT_EQ(kept.argc(), 3);
    EXPECT_STREQ(kept.argv()[2], "offscreen");
    EXPECT_EQ(kept.argv()[3], nullptr);

    for (const auto& [name, value] : {std::pair{"DISPLAY", display}, {"QT_QPA_PLATFORM", qpa}}) {
        // A null value means the variable was unset before the test, so it is unset again rather
        // than set to an empty string.
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
}

} // namespace
