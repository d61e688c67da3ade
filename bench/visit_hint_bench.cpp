// The visit hint on one mouse move over the URL list, in the program started on a library of
// 32767 entries with Set1 and Set2 on: the list shows every entry by site name, and a row in
// its middle is selected. Each move goes through the list's event filter as a real one does.
#include "RatioReporter.h"
#include "StartupFolder.h"
#include "app/DesktopServices.h"
#include "app/Program.h"
#include "config/Options.h"
#include "mainwindow/MainWindow.h"

#include <QListView>
#include <QMouseEvent>
#include <benchmark/benchmark.h>

namespace {

constexpr int entryCount = 32767;

void sendMouse(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButton button) {
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? button : Qt::NoButton;
    QMouseEvent event(type, QPointF(at), QPointF(target->mapToGlobal(at)), button, held,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(target, &event);
}

// Clicks one row of the list; answers the point of the click.
QPoint selectRow(QListView* list, int rowNumber) {
    const QModelIndex index = list->model()->index(rowNumber, 0);
    list->scrollTo(index);
    const QPoint row = list->visualRect(index).center();
    sendMouse(list->viewport(), QEvent::MouseButtonPress, row, Qt::LeftButton);
    sendMouse(list->viewport(), QEvent::MouseButtonRelease, row, Qt::LeftButton);
    return row;
}

void moveOverList(benchmark::State& state, QListView* list, QPoint row) {
    if (list->model()->rowCount() != entryCount) {
        state.SkipWithError("the URL list does not show every entry");
        return;
    }
    list->setToolTip(QString());
    int step = 0;
    for (auto _ : state)
        sendMouse(list->viewport(), QEvent::MouseMove, row + QPoint(++step % 2, 0), Qt::NoButton);
    if (list->toolTip().isEmpty())
        state.SkipWithError("no hint was shown");
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QtDialogs dialogs;
    Application application(argc, argv);
    const StartupFolder folder(entryCount);
    DesktopServices desktop(dialogs);
    Program program(desktop.services(), folder.path(), QStringLiteral("linkvane"));
    program.start();
    QListView* list = program.mainWindow().controls().urlList;
    benchmark::RegisterBenchmark("BM_VisitHintOnMouseMove",
                                 [list](benchmark::State& state) {
                                     moveOverList(state, list, selectRow(list, entryCount / 2));
                                 })
        ->Unit(benchmark::kMicrosecond)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
    // The hint names the last entry that matches, so the search runs from the end: the worst
    // case is the first entry's unique address, which only a scan of every line finds.
    benchmark::RegisterBenchmark("BM_VisitHintOnFirstAddress",
                                 [&program, list](benchmark::State& state) {
                                     program.context().options().setSwitch(
                                         Options::Switch::ShowNames, false);
                                     program.context().library().urlList().rebuild();
                                     moveOverList(state, list, selectRow(list, 0));
                                 })
        ->Unit(benchmark::kMicrosecond)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
    return runWithRatios(argc, argv, [](const RatioReporter& reporter) {
        reporter.printTimeLimit("visit hint, one mouse move, 32767 entries",
                                "BM_VisitHintOnMouseMove", 1.0);
        reporter.printTimeLimit("visit hint, first entry's address (every line scanned)",
                                "BM_VisitHintOnFirstAddress", 1.0);
    });
}
