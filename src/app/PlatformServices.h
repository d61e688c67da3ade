#pragma once

#include <memory>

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
    // Shared: a harvest given up while stuck in a read still holds it after the program ends.
    std::shared_ptr<const OpenPageSource> openPages;
};
