#pragma once

#include "CannedHttpClient.h"
#include "CannedOpenPages.h"
#include "MemoryRegistryBackend.h"
#include "RecordingLauncher.h"
#include "RecordingWindowSystem.h"
#include "ScriptedDialogs.h"
#include "TestClock.h"
#include "app/Program.h"

// The whole program on a test program folder, over scripted and recording services. The
// registry backend and the launcher can be real ones, for tests that start a fake browser,
// and the open pages can come from real session files.
class TestProgram {
public:
    explicit TestProgram(const QString& programFolder)
        : TestProgram(programFolder, registry, launcher) {}
    TestProgram(const QString& programFolder, RegistryBackend& registryBackend,
                Launcher& launcherInUse)
        : TestProgram(programFolder, registryBackend, launcherInUse, openPages) {}
    // The open pages from another source, such as the browsers' sessions of a test home.
    TestProgram(const QString& programFolder, OpenPageSource& pagesInUse)
        : TestProgram(programFolder, registry, launcher, pagesInUse) {}
    TestProgram(const QString& programFolder, RegistryBackend& registryBackend,
                Launcher& launcherInUse, OpenPageSource& pagesInUse)
        : TestProgram(programFolder, http, registryBackend, launcherInUse, pagesInUse) {}
    // The maker's pages from another client, such as a real one on a local server.
    TestProgram(const QString& programFolder, HttpClient& httpInUse)
        : TestProgram(programFolder, httpInUse, registry, launcher, openPages) {}

    ScriptedDialogs dialogs;
    CannedHttpClient http;
    TestClock clock;
    MemoryRegistryBackend registry;
    RecordingLauncher launcher;
    RecordingWindowSystem windows;
    CannedOpenPages openPages;
    Program program;

private:
    TestProgram(const QString& programFolder, HttpClient& httpInUse,
                RegistryBackend& registryBackend, Launcher& launcherInUse,
                OpenPageSource& pagesInUse)
        : program({dialogs, httpInUse, clock, registryBackend, launcherInUse, windows, pagesInUse},
                  programFolder, programFolder + QStringLiteral("/linkvane")) {}
};
