#pragma once

class Clock;
class Dialogs;
class HttpClient;
class Launcher;
class OpenPageSource;
class RegistryBackend;
class WindowSystem;

// The desktop as the program sees it: real services in main(), fakes in tests.
struct PlatformServices {
    Dialogs& dialogs;
    HttpClient& http;
    Clock& clock;
    RegistryBackend& registryBackend;
    Launcher& launcher;
    WindowSystem& windowSystem;
    OpenPageSource& openPages;
};
