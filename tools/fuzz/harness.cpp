// A coverage-guided harness of one reader, FUZZ_READER, for the fuzz preset. An input is the name of one of the
// reader's samples, a line break, and the text that takes its place; `fuzz READER --seeds DIR` writes the undamaged
// ones. A reader may refuse an input, but an escaping exception, a signal or a sanitizer's report is a failure.
// With FUZZ_SHAPED_MUTATIONS, half the mutations are libFuzzer's own, on bytes, and the other half the fuzz tool's,
// which keep a JSON text's syntax and so reach the rules behind the parser more often. On a map or a rich text they
// found nothing more and slowed the fuzzer down.

#include <cstdint>
#include <cstring>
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

// The sample that an input names, and the text that takes its place.
struct Named_Input {
    const Sample* sample = nullptr;
    std::string_view text;
};

Named_Input Split(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t end_Of_Name = input.find('\n');
    if (end_Of_Name == std::string_view::npos) return {};
    const auto& samples = g_Harness->reader.samples;
    const auto sample = std::ranges::find(samples, input.substr(0, end_Of_Name), &Sample::name);
    if (sample == samples.end()) return {};
    return {&*sample, input.substr(end_Of_Name + 1)};
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    g_Harness = new Harness();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Named_Input input = Split(data, size);
    if (!input.sample) return -1;
    g_Harness->reader.read({input.sample->name, std::string(input.text)});
    return 0;
}

#ifdef FUZZ_SHAPED_MUTATIONS
extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t max_Size);

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t max_Size,
                                               unsigned int seed) {
    const Named_Input input = Split(data, size);
    if (!input.sample || seed % 2 == 0) return LLVMFuzzerMutate(data, size, max_Size);
    engine::Random random(seed);
    const std::string damaged =
        input.sample->name + '\n' + g_Harness->reader.mutator.Mutate(std::string(input.text), random);
    if (damaged.size() > max_Size) return LLVMFuzzerMutate(data, size, max_Size);
    std::memcpy(data, damaged.data(), damaged.size());
    return damaged.size();
}
#endif
