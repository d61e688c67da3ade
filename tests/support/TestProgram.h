#pragma once

#include "CannedHttpClient.h"
#include "CannedOpenPages.h"
#include "MemoryAutostartEntry.h"
#include "RecordingSchemeHandlers.h"
#include "RecordingWindowSystem.h"
#include "ScriptedDialogs.h"
#include "TestClock.h"
#include "app/Program.h"

#include <memory>

// The whole program on a test program folder, over scripted and recording services. The
// scheme handlers can be real ones, for tests that start a fake browser, and the open pages
// can come from real session files.
class TestProgram {
public:
    explicit TestProgram(const QString& programFolder)
        : TestProgram(programFolder, schemeHandlers) {}
    TestProgram(const QString& programFolder, SchemeHandlers& handlersInUse)
        : TestProgram(programFolder, handlersInUse, nullptr) {}
    // The open pages from another source, such as the browsers' sessions of a test home.
    TestProgram(const QString& programFolder, std::shared_ptr<const OpenPageSource> pagesInUse)
        : TestProgram(programFolder, http, schemeHandlers, std::move(pagesInUse)) {}
    TestProgram(const QString& programFolder, SchemeHandlers& handlersInUse,
                std::shared_ptr<const OpenPageSource> pagesInUse)
        : TestProgram(programFolder, http, handlersInUse, std::move(pagesInUse)) {}
    // The maker's pages from another client, such as a real one on a local server.
    TestProgram(const QString& programFolder, HttpClient& httpInUse)
        : TestProgram(programFolder, httpInUse, schemeHandlers, nullptr) {}

    ScriptedDialogs dialogs;
    CannedHttpClient http;
    TestClock clock;
    MemoryAutostartEntry autostart;
    RecordingSchemeHandlers schemeHandlers;
    RecordingWindowSystem windows;
    std::shared_ptr<CannedOpenPages> openPages = std::make_shared<CannedOpenPages>();
    Program program;

private:
    // Without pagesInUse, the canned open pages.
    TestProgram(const QString& programFolder, HttpClient& httpInUse, SchemeHandlers& handlersInUse,
                std::shared_ptr<const OpenPageSource> pagesInUse)
        : program({dialogs, httpInUse, clock, autostart, handlersInUse, windows,
                   pagesInUse ? std::move(pagesInUse) : openPages},
                  programFolder, programFolder + QStringLiteral("/linkvane")) {}
};
