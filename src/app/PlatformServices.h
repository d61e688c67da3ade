#pragma once

class AutostartEntry;
class Clock;
class Dialogs;
class HttpClient;
class OpenPageSource;
class SchemeHandlers;
class WindowSystem;

// The desktop as the program sees it: real services in main(), fakes in tests.
struct PlatformServices {
    Dialogs& dialogs;
    HttpClient& http;
    Clock& clock;
    AutostartEntry& autostartEntry;
    SchemeHandlers& schemeHandlers;
    WindowSystem& windowSystem;
    OpenPageSource& openPages;
};
