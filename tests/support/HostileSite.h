#pragma once

#include "support/GzipBomb.h"
#include "support/LocalHttpServer.h"

#include <string>

// A real local server whose pages attack whoever shows them: deep nesting, one endless word, a
// body that never ends and a gzip bomb that inflates to 2 GiB.
class HostileSite {
public:
    // Page paths, each served by this site.
    static constexpr const char* pages[] = {"/tables", "/word", "/divs", "/endless", "/bomb"};

    HostileSite() {
        serve("/tables",
              repeated("<table><tr><td>", 20000) + "news" + repeated("</td></tr></table>", 20000));
        serve("/word", "<html><body>" + std::string(1024 * 1024, 'w'));
        serve("/divs", repeated("<div>", 60000) + "news" + repeated("</div>", 60000));
        local.server.Get("/endless", [this](const httplib::Request&, httplib::Response& response) {
            response.set_chunked_content_provider(
                uncompressedType,
                [this, chunk = repeated("<b>news</b> ", 5000)](size_t, httplib::DataSink& sink) {
                    return !local.stopping && sink.write(chunk.data(), chunk.size());
                });
        });
        local.server.Get(
            "/bomb", [bomb = gzipBomb(2048)](const httplib::Request&, httplib::Response& response) {
                response.set_header("Content-Encoding", "gzip");
                response.set_content(bomb, uncompressedType);
            });
        local.start();
    }

    QString url(const char* page) const { return local.url(QString::fromLatin1(page)); }

    LocalHttpServer local;

private:
    // A type the server does not compress on its own, so pages go over the wire as written.
    static constexpr const char* uncompressedType = "application/octet-stream";

    static std::string repeated(const std::string& piece, int times) {
        std::string text;
        text.reserve(piece.size() * times);
        for (int i = 0; i < times; ++i)
            text += piece;
        return text;
    }

    void serve(const char* path, std::string page) {
        local.server.Get(
            path, [page = std::move(page)](const httplib::Request&, httplib::Response& response) {
                response.set_content(page, uncompressedType);
            });
    }
};
