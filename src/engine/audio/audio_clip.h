// A sound or a piece of music: the file audio/<name>.ogg of the data folder.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

struct AudioClip {
    std::string path;
    double seconds = 0;
};

struct AudioSamples {
    int channels = 0;
    int rate = 0;
    std::vector<int16_t> interleaved;
};

/// Reads no more than the file's length, and only once. Throws if there is no such clip.
const AudioClip& FindAudioClip(std::string_view name);

/// Safe on any thread. Throws if the file cannot be read.
AudioSamples DecodeAudio(const std::string& path);

}  // namespace velmora
