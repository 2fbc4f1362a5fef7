// A coverage-guided harness of one reader, FUZZ_READER, for the fuzz preset. An input is the name of one of the
// reader's samples, a line break, and the text that takes its place; `fuzz READER --seeds DIR` writes the undamaged
// ones. A reader may refuse an input, but an escaping exception, a signal or a sanitizer's report is a failure.

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/application.h"
#include "engine/storage/files.h"
#include "foundation/settings.h"
#include "fuzz/readers.h"

namespace {

struct Harness {
    engine::Application application{{.asset_dir = NIGHTLATCH_ASSET_DIR}};
    engine::TemporaryFolder scratch;
    Reader reader;

    Harness() : reader(Make()) {}

    Reader Make() {
        application.state<Settings>() = Load_Settings(application.asset_path("settings.json"), {});
        return All_Readers().at(FUZZ_READER)(scratch.path());
    }
};

Harness* g_Harness = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    g_Harness = new Harness();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t end_Of_Name = input.find('\n');
    if (end_Of_Name == std::string_view::npos) return -1;
    const std::string_view name = input.substr(0, end_Of_Name);
    const auto& samples = g_Harness->reader.samples;
    if (std::ranges::find(samples, name, &Sample::name) == samples.end()) return -1;
    g_Harness->reader.read({std::string(name), std::string(input.substr(end_Of_Name + 1))});
    return 0;
}
