#pragma once

#include <memory>

namespace engine {

class AudioDevice;

/// The desktop's sound output, or null when there is none.
std::unique_ptr<AudioDevice> open_audio_device();

}  // namespace engine
