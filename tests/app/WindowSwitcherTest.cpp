// A later start asks the running program for its windows: whatever it shows comes back.
#include "app/WindowSwitcher.h"

#include "mainwindow/MainWindow.h"
#include "support/StartedProgram.h"

#include <QMessageBox>
#include <functional>

namespace {

class WindowSwitcherTest : public StartedProgram {};

TEST_F(WindowSwitcherTest, BringingToFrontRestoresAMinimisedWindowOrDialog) {
    const struct {
        const char* what;
        // Opens what the user then minimises, and answers it.
        std::function<QWidget*()> open;
    } cases[] = {
        {"the quick-save dialog, the main window hidden",
         [this]() -> QWidget* {
             // AddEntry opens the quick-save dialog, which dialog() returns; per the case's label,
             // the main window stays hidden meanwhile.
             trigger(MenuCommand::AddEntry);
             return dialog();
         }},
        {"a message box",
         [this]() -> QWidget* {
             auto* box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Linkvane"),
                                         QStringLiteral("x"), QMessageBox::Ok, &window);
             // WA_DeleteOnClose makes the close() at the end of the pass free the box, so no box
             // is left for later cases.
             box->setAttribute(Qt::WA_DeleteOnClose);
             box->setWindowModality(Qt::ApplicationModal);
             box->show();
             return box;
         }},
        {"the main window", [this]() -> QWidget* { return &window; }},
    };
    start();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QWidget* shown = c.open();
        ASSERT_TRUE(shown);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(shown));
        // Recorded before minimising, so the check after bringToFront proves the main window's
        // visibility is left as it was.
        const bool mainWindowShown = window.isVisible();
        shown->showMinimized();
        ASSERT_TRUE(QTest::qWaitFor([&] { return shown->isMinimized(); }));

        program.windows().bringToFront();
        EXPECT_FALSE(shown->isMinimized());
        EXPECT_TRUE(shown->isVisible());
        EXPECT_TRUE(QTest::qWaitForWindowActive(shown));
        EXPECT_EQ(window.isVisible(), mainWindowShown);
        // The main window stays open for the cases that follow; only the dialog and the message
        // box are closed.
        if (shown != &window)
            shown->close();
        settle();
    }
}

} // namespace
