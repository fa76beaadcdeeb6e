#pragma once

#include <sys/resource.h>

#include <csignal>

namespace inkaroo {

// While it lives, no file of this process can be written.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &before);
        const rlimit none{0, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, oldHandler);
    }

private:
    rlimit before{};
    void (*oldHandler)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

} // namespace inkaroo
