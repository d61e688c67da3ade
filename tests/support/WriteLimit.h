#pragma once

#include <csignal>
#include <sys/resource.h>

// While it lives, no file of this process grows past a few bytes (16 unless told): every
// save fails as on a full disk, whoever runs the test (permissions do not stop the superuser;
// this does).
class WriteLimit {
public:
    explicit WriteLimit(rlim_t bytes = 16) {
        ::getrlimit(RLIMIT_FSIZE, &before_);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limited{bytes, before_.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~WriteLimit() {
        ::setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    WriteLimit(const WriteLimit&) = delete;
    WriteLimit& operator=(const WriteLimit&) = delete;

private:
    rlimit before_{};
    void (*previousHandler_)(int) = nullptr;
};
