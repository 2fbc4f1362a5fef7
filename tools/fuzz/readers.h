// The game's readers of outside input, each with the good inputs that its mutations start from.
#pragma once

#include <filesystem>
#include <functional>
#include <map>

#include "fuzz/mutator.h"

struct Sample {
    std::string name;
    std::string text;
};

struct Reader {
    std::vector<Sample> samples;
    Mutator mutator;
    // Whether the damaged sample was accepted. Refusing it in the reader's own way is fine; to throw is a fault.
    std::function<bool(const Sample&)> read;
    // Hostile inputs that must be refused, each under the name of a sample; the harness starts from them too.
    std::vector<Sample> refused = {};
    // Shapes that once slowed or fooled the reader, each named after a sample that it stands in for. The reader may
    // read or refuse them; they are read beside the samples and join the coverage-guided harness's first inputs.
    std::vector<Sample> hostile = {};
    // The longest text the reader takes, by its own bounds, or by what a harness can afford where it keeps none.
    std::size_t longest = std::size_t{64} << 10;
};

// By name. Each needs a running application, and a folder for the readers that take files.
using Reader_Maker = Reader (*)(const std::filesystem::path& scratch);
const std::map<std::string, Reader_Maker>& All_Readers();
