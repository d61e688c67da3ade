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
// registry backend and the launcher can be real ones, for tests that start a fake browser.
class TestProgram {
public:
    explicit TestProgram(const QString& programFolder)
        : TestProgram(programFolder, registry, launcher) {}
    TestProgram(const QString& programFolder, RegistryBackend& registryBackend,
                Launcher& launcherInUse)
        : program({dialogs, http, clock, registryBackend, launcherInUse, windows, openPages},
                  programFolder, programFolder + QStringLiteral("/linkvane")) {}

    ScriptedDialogs dialogs;
    CannedHttpClient http;
    TestClock clock;
    MemoryRegistryBackend registry;
    RecordingLauncher launcher;
    RecordingWindowSystem windows;
    CannedOpenPages openPages;
    Program program;
};
