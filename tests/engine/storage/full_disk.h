#pragma once

#include <sys/resource.h>

#include <csignal>

/// While it lives, no file can be written beyond its first byte.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &before_);
        const rlimit one_byte{1, before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &one_byte);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, handler_);
    }

private:
    rlimit before_{};
    void (*handler_)(int) = std::signal(SIGXFSZ, SIG_IGN);
};
