/*
 * Backs the platform services with Qt: dialogs, window dragging and stay-on-top, and the notice of
 * a desktop module that failed to load. Dragging uses the window system's own move and falls back
 * to a self-deleting application-wide filter that moves the window with the cursor. The notice is
 * posted to the application object, so the box opens on that object's thread.
 */
#include "app/DesktopServices.h"

#include "platform/UserInterface.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QIcon>
#include <QInputDialog>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    setDesktopFileName(QStringLiteral("linkvane"));
    setWindowIcon(QIcon::fromTheme(QStringLiteral("linkvane")));
}

// Order matters: LF-CR pairs go first, then CR-LF, then lone CRs. For "a\n\rb" this gives "a\nb";
// replacing lone CRs first would leave "a\n\nb", with an empty line between.
QString QtDialogs::displayText(const QString& text) {
    QString shown = text;
    shown.replace(QLatin1String("\n\r"), QLatin1String("\n"));
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

Dialogs::Answer QtDialogs::message(const QString& text, const QString& title, Icon icon,
                                   Buttons buttons) {
    const QMessageBox::Icon boxIcon = icon == Icon::Exclamation ? QMessageBox::Warning
                                      : icon == Icon::Critical  ? QMessageBox::Critical
                                                                : QMessageBox::NoIcon;
    const QMessageBox::StandardButtons shown =
        buttons == Buttons::OkCancel ? QMessageBox::Ok | QMessageBox::Cancel
        : buttons == Buttons::YesNo  ? QMessageBox::Yes | QMessageBox::No
                                     : QMessageBox::Ok;
    QMessageBox box(boxIcon, title, displayText(text), shown);
    // A yes-or-no question starts on the answer that changes nothing.
    box.setDefaultButton(buttons == Buttons::YesNo ? QMessageBox::No : QMessageBox::Ok);
    // Ok and Yes count as Ok; every other result, such as Cancel, No or a closed box, counts as
    // Cancel.
    const int answer = box.exec();
    return answer == QMessageBox::Ok || answer == QMessageBox::Yes ? Answer::Ok : Answer::Cancel;
}

QString QtDialogs::input(const QString& prompt, const QString& title) {
    bool ok = false;
    const QString answer =
        QInputDialog::getText(nullptr, title, prompt, QLineEdit::Normal, QString(), &ok);
    return ok ? answer : QString();
}

namespace {

// Moves a window with the mouse until the button is released; deletes itself then.
class MouseFollowMove : public QObject {
public:
    // The filter sits on the whole application, so moves are seen over any widget, not just the
    // window being moved.
    explicit MouseFollowMove(QWidget* window)
        : window_(window), pressGlobal_(QCursor::pos()), startPos_(window->pos()) {
        qApp->installEventFilter(this);
    }

protected:
    // The window keeps its offset from the cursor: started at (100,50) with the press at (300,60),
    // a move to (320,90) places it at (120,80). Returning false lets every event reach its target
    // as usual.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseMove) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            // No button held means the release was missed; a null pointer means the window is
            // gone.
            if (mouse->buttons() == Qt::NoButton || !window_)
                finish();
            else
                window_->move(startPos_ + mouse->globalPosition().toPoint() - pressGlobal_);
        } else if (event->type() == QEvent::MouseButtonRelease) {
            finish();
        }
        return false;
    }

private:
    void finish() {
        qApp->removeEventFilter(this);
        // Deleted later, not now: finish runs inside this object's own eventFilter.
        deleteLater();
    }

    QPointer<QWidget> window_;
    QPoint pressGlobal_;
    QPoint startPos_;
};

} // namespace

QtWindowSystem::QtWindowSystem(bool windowsCanStayOnTop)
    : windowsCanStayOnTop_(windowsCanStayOnTop) {}

bool QtWindowSystem::onTopIsUpToThePrograms() {
    return QGuiApplication::platformName() != QLatin1String("wayland");
}

// A maximized window stays put; the handle is null before a native window exists, and
// startSystemMove fails where the platform offers no move of its own.
void QtWindowSystem::dragWindow(QWidget* window) {
    if (window->isMaximized())
        return;
    QWindow* handle = window->windowHandle();
    if (handle && handle->startSystemMove())
        return;
    new MouseFollowMove(window);
}

// Changing a window flag hides a shown widget, so the geometry is saved and restored and a visible
// window is shown again; a flag already set as asked returns early and skips that flicker.
void QtWindowSystem::keepOnTop(QWidget* window, bool on) {
    if (!windowsCanStayOnTop_)
        return;
    if (window->windowFlags().testFlag(Qt::WindowStaysOnTopHint) == on)
        return;
    const QRect geometry = window->geometry();
    const bool visible = window->isVisible();
    window->setWindowFlag(Qt::WindowStaysOnTopHint, on);
    window->setGeometry(geometry);
    if (visible)
        window->show();
}

ModuleFailureMessage::ModuleFailureMessage(Dialogs& dialogs) : dialogs_(dialogs) {}

void ModuleFailureMessage::operator()(const QString& path, const QString& reason) const {
    QCoreApplication* application = QCoreApplication::instance();
    // Past the end of the application nobody would see the box.
    if (!application)
        return;
    // Path and reason are copied into the call, which may run after the caller returns; dialogs is
    // held by reference and must outlive it.
    QMetaObject::invokeMethod(application, [&dialogs = dialogs_, path, reason] {
        dialogs.message(QStringLiteral("无法载入 ") + path + QStringLiteral("：\n\n") + reason,
                        QStringLiteral("提示"), Dialogs::Icon::Exclamation);
    });
}
