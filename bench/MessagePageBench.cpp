// Decoding and link extraction of a message page as large as the HTTP client lets through.
#include "RatioReporter.h"
#include "news/MessagePage.h"
#include "platform/Clock.h"
#include "platform/HttpClient.h"

#include <benchmark/benchmark.h>

namespace {

// A page of the largest size accepted, made of short GBK links.
QByteArray largestPage() {
    const QByteArray link = "<a href=\"/new/a.htm\">\xd0\xc2\xce\xc5</a>\r\n";
    QByteArray page;
    // Only whole links are added while the page stays within the size limit, so it never exceeds
    // it.
    while (page.size() + link.size() <= QtHttpClient::defaultSizeLimit)
        page += link;
    return page;
}

void decodeLargestPage(benchmark::State& state) {
    // Built once before the timed loop, so only decoding is measured.
    const QByteArray page = largestPage();
    SteadyClock clock;
    const PageDecoder decoder(clock);
    for (auto _ : state)
        benchmark::DoNotOptimize(decoder.decode(page));
    state.SetBytesProcessed(state.iterations() * page.size());
}
// The registered name is the one main prints a row for.
BENCHMARK(decodeLargestPage)->Unit(benchmark::kMillisecond);

void listGoOnLargestPage(benchmark::State& state) {
    SteadyClock clock;
    const PageDecoder decoder(clock);
    // Decoding happens once outside the loop, so each round measures only MessagePage::arrived and
    // its links; the counter keeps the link count of the last round.
    const QString text = decoder.decode(largestPage());
    qsizetype links = 0;
    for (auto _ : state) {
        const MessagePage page = MessagePage::arrived(text);
        links = page.links().size();
        benchmark::DoNotOptimize(page.links());
    }
    state.counters["links"] = double(links);
}
BENCHMARK(listGoOnLargestPage)->Unit(benchmark::kMillisecond);

} // namespace

// Both rows only report the time, with no target to meet.
int main(int argc, char** argv) {
    return runWithRatios(argc, argv, [](const RatioReporter& reporter) {
        reporter.printTime("message page decoding, 1 MiB", "decodeLargestPage");
        reporter.printTime("message page links, 1 MiB", "listGoOnLargestPage");
    });
}
