#pragma once

#include "support/ProcessGroup.h"
#include "support/RealBrowsers.h"
#include "support/TempProgramFolder.h"
#include "support/VirtualDisplay.h"

#include <QFile>
#include <QStandardPaths>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>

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
        browser_.setOutputFile(home_.file(outputName()));
        ASSERT_TRUE(browser_.start(program, arguments)) << program.toStdString();
    }

    // The end of what the browser printed, to explain a failure.
    std::string browserOutput() const {
        QFile output(home_.file(outputName()));
        if (!output.open(QIODevice::ReadOnly))
            return "(the browser printed nothing)";
        constexpr qint64 shownTail = 8000;
        output.seek(std::max<qint64>(0, output.size() - shownTail));
        return "the browser printed, at the end:\n" + output.readAll().toStdString();
    }

    TempProgramFolder home_;
    std::unique_ptr<VirtualDisplay> display_;
    ProcessGroup browser_; // ends before the display does

private:
    static QString outputName() { return QStringLiteral("browser-output.log"); }
};
