#pragma once

#include "app/PlatformServices.h"
#include "browsers/OpenPages.h"
#include "platform/AutostartEntry.h"
#include "platform/Clock.h"
#include "platform/DesktopModule.h"
#include "platform/HttpClient.h"
#include "platform/UserInterface.h"

#include <QApplication>
#include <QString>

// The Qt application, named by the installed desktop entry and its icon theme name: the
// desktop matches the windows to the menu entry and shows its icon. Exceptions never cross
// its dispatch: every command slot goes through CommandGuard.
class Application : public QApplication {
public:
    Application(int& argc, char** argv);
};

// Dialogs shown with QMessageBox and QInputDialog.
class QtDialogs : public Dialogs {
public:
    Answer message(const QString& text, const QString& title, Icon icon,
                   Buttons buttons = Buttons::Ok) override;
    QString input(const QString& prompt, const QString& title) override;

    // Message texts join their lines with LF then CR; the box shows clean lines.
    static QString displayText(const QString& text);
};

// Window services through Qt: the window system's own move loop where it offers one, the
// window following the mouse where it does not; the stay-on-top window hint.
class QtWindowSystem : public WindowSystem {
public:
    // On Wayland the compositor alone stacks windows: no program can keep one above others,
    // and setting the hint would only hide and show the window again. There keepOnTop does
    // nothing.
    explicit QtWindowSystem(bool windowsCanStayOnTop = onTopIsUpToThePrograms());

    void dragWindow(QWidget* window) override;
    void keepOnTop(QWidget* window, bool on) override;

    // False on Wayland.
    static bool onTopIsUpToThePrograms();

private:
    bool windowsCanStayOnTop_;
};

// Tells the user in a box that the desktop module could not be loaded, naming the file and the
// loader's reason. The box shows on the user-interface thread, whichever thread found it out.
class ModuleFailureMessage {
public:
    explicit ModuleFailureMessage(Dialogs& dialogs);

    void operator()(const QString& path, const QString& reason) const;

private:
    Dialogs& dialogs_;
};

// The real platform services of this desktop, beside the dialogs the application was given.
class DesktopServices {
public:
    explicit DesktopServices(Dialogs& dialogs) : dialogs_(dialogs) {}

    PlatformServices services() {
        return {dialogs_,        http_,         clock_,    autostartEntry_,
                schemeHandlers_, windowSystem_, openPages_};
    }

private:
    Dialogs& dialogs_;
    // Loaded when a service first needs it. Shared with the open pages, whose harvest may
    // outlive these services.
    std::shared_ptr<const DesktopModule> desktop_ = std::make_shared<const DesktopModule>(
        DesktopModule::pathForExecutable(), ModuleFailureMessage(dialogs_));
    QtHttpClient http_;
    SteadyClock clock_;
    ModuleAutostartEntry autostartEntry_{XdgAutostartFile::userConfigFolder(), *desktop_};
    ModuleSchemeHandlers schemeHandlers_{*desktop_};
    QtWindowSystem windowSystem_;
    std::shared_ptr<const BrowserSessions> openPages_ =
        std::make_shared<const BrowserSessions>(BrowserSessions::ofUser(desktop_));
};
