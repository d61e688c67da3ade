#pragma once

#include "support/ProcessGroup.h"
#include "support/RealBrowsers.h"
#include "support/TempProgramFolder.h"
#include "support/VirtualDisplay.h"

#include <QStandardPaths>
#include <gtest/gtest.h>
#include <memory>

// A test that runs a real browser in a temporary home on a virtual display.
class RealBrowserTest : public ::testing::Test {
protected:
    // Skips the test when the browser or Xvfb is missing; the caller returns when skipped.
    void requireBrowser(const QString& program) {
        if (QStandardPaths::findExecutable(program).isEmpty())
            GTEST_SKIP() << program.toStdString() << " is not installed";
        if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty())
            GTEST_SKIP() << "Xvfb is not installed";
        display_ = std::make_unique<VirtualDisplay>();
        ASSERT_TRUE(display_->isRunning()) << "no virtual display could be started";
    }

    void startBrowser(const QString& program, const QStringList& arguments) {
        browser_.setEnvironment(RealBrowsers::environment(home_, display_->name()));
        ASSERT_TRUE(browser_.start(program, arguments)) << program.toStdString();
    }

    TempProgramFolder home_;
    std::unique_ptr<VirtualDisplay> display_;
    ProcessGroup browser_; // ends before the display does
};
