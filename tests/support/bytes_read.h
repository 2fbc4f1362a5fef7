// How much a test's process has read, which shows that a reader stops early without timing it.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>

// The bytes that this process has read from files and pipes so far, by the kernel's count.
inline std::uint64_t Bytes_Read() {
    std::ifstream io("/proc/self/io");
    for (std::string key; io >> key;) {
        if (std::uint64_t bytes = 0; io >> bytes && key == "rchar:") return bytes;
    }
    ADD_FAILURE() << "the kernel does not count the bytes read";
    return 0;
}
