/*
 * Runs httplib routes on a background thread at a free loopback port; url() builds addresses on
 * that port, and the destructor stops the server before joining the thread.
 */
#pragma once

#include <QString>
#include <atomic>
#include <httplib.h>
#include <thread>

// A real HTTP server on 127.0.0.1 for one test: register routes on server, then start().
class LocalHttpServer {
public:
    ~LocalHttpServer() {
        stopping = true;
        server.stop();
        if (thread_.joinable())
            thread_.join();
    }

    void start() {
        port = server.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server.listen_after_bind(); });
        // Returns only once the server accepts, so requests sent right after start() do not race
        // the listening thread.
        while (!server.is_running())
            std::this_thread::yield();
    }
    QString url(const QString& path) const {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(port).arg(path);
    }

    httplib::Server server;
    int port = 0;
    std::atomic<bool> stopping{false};

private:
    std::thread thread_;
};
