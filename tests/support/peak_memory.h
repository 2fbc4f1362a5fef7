// How much memory a piece of work took at its busiest, which shows that it stays within a bound without timing it.
#pragma once

#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>

// The most memory resident at once since it was made, above what was resident then.
class Peak_Memory {
public:
    Peak_Memory() {
        std::ofstream("/proc/self/clear_refs") << "5";
        m_Start = Kibibytes("VmRSS:");
    }
    double Mebibytes_Above_Start() const { return (Kibibytes("VmHWM:") - m_Start) / 1024.0; }

private:
    static double Kibibytes(std::string_view field) {
        std::ifstream status("/proc/self/status");
        for (std::string line; std::getline(status, line);) {
            if (line.starts_with(field)) return std::stod(line.substr(field.size()));
        }
        throw std::runtime_error("the kernel does not count " + std::string(field));
    }

    double m_Start = 0;
};
