// Holds a test to the permission bits of files, as the game run by an ordinary user is held, also when it runs as root.
#pragma once

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <stdexcept>

// While it lives, the calling thread may not pass over the permission bits: the capabilities that let root do so are
// left out of its effective set, and given back after. The thread that runs the game is the one that reads its saves.
class Ordinary_User {
public:
    Ordinary_User() {
        if (::syscall(SYS_capget, &header_, before_) != 0) throw std::runtime_error("cannot read the capabilities");
        __user_cap_data_struct held[2] = {before_[0], before_[1]};
        held[0].effective &= ~(1U << CAP_DAC_OVERRIDE | 1U << CAP_DAC_READ_SEARCH);
        if (::syscall(SYS_capset, &header_, held) != 0) throw std::runtime_error("cannot give up the capabilities");
    }
    ~Ordinary_User() { ::syscall(SYS_capset, &header_, before_); }
    Ordinary_User(const Ordinary_User&) = delete;
    Ordinary_User& operator=(const Ordinary_User&) = delete;

private:
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct before_[2]{};
};
