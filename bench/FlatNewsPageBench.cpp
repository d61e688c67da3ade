// Flattening news pages as large as the HTTP client lets through, and showing the result.
#include "RatioReporter.h"
#include "news/FlatNewsPage.h"
#include "platform/HttpClient.h"

#include <QGuiApplication>
#include <QTextDocument>
#include <benchmark/benchmark.h>

namespace {

// Every case flattens against this one address, so only the page body differs between cases.
const QUrl address(QStringLiteral("http://127.0.0.1/new/realnews/1.htm"));

// Appends whole pieces after head only while the total stays within
// QtHttpClient::defaultSizeLimit, so the page never passes it and falls short of it by less than
// one piece; with a limit of 10, head "ab" and piece "xyz" give 8 bytes, since a third piece would
// make 11.
QByteArray filled(const QByteArray& head, const QByteArray& piece) {
    QByteArray page = head;
    while (page.size() + piece.size() <= QtHttpClient::defaultSizeLimit)
        page += piece;
    return page;
}

// Headlines in GBK, as the maker's pages hold them.
QByteArray headlines() {
    return filled("<html><head><meta charset=gbk></head><body style=\"font-size:12px\">",
                  "<a href=\"/new/article.htm#r1\" style=\"color:#1a4f8b\">\xd0\xc2\xce\xc5</a> "
                  "<span style=\"color:#999999\">|</span>\r\n");
}

// Only opening tags, never closed, so each one nests inside all the ones before it.
QByteArray nestedDivs() {
    return filled("", "<div>");
}

QByteArray oneWord() {
    return filled("<html><body>", "w");
}

// The body is built before the timed loop, so only fromBody is measured; the bytes processed make
// the report show throughput.
void flatten(benchmark::State& state, QByteArray (*page)()) {
    const QByteArray body = page();
    for (auto _ : state)
        benchmark::DoNotOptimize(FlatNewsPage::fromBody(body, address));
    state.SetBytesProcessed(state.iterations() * body.size());
}
BENCHMARK_CAPTURE(flatten, headlines, headlines)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(flatten, nestedDivs, nestedDivs)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(flatten, oneWord, oneWord)->Unit(benchmark::kMillisecond);

// What the news strip does on the user-interface thread when a page arrives.
void flattenAndLayOut(benchmark::State& state, QByteArray (*page)()) {
    const QByteArray body = page();
    for (auto _ : state) {
        // A new document each round, so every measurement lays out from empty; reading size()
        // makes the layout part of the timed work.
        QTextDocument document;
        document.setHtml(FlatNewsPage::fromBody(body, address));
        benchmark::DoNotOptimize(document.size());
    }
}
BENCHMARK_CAPTURE(flattenAndLayOut, headlines, headlines)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(flattenAndLayOut, nestedDivs, nestedDivs)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(flattenAndLayOut, oneWord, oneWord)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // Offscreen unless the environment already picks a platform, so the layout benchmarks run
    // without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    return runWithRatios(argc, argv, [](const RatioReporter& reporter) {
        reporter.printTime("news flattening, 1 MiB of GBK headlines", "flatten/headlines");
        reporter.printTime("news flattening, 1 MiB of nested divs", "flatten/nestedDivs");
        reporter.printTime("news flattening, 1 MiB one word", "flatten/oneWord");
        reporter.printTime("news flattening + layout, 1 MiB headlines",
                           "flattenAndLayOut/headlines");
    });
}
