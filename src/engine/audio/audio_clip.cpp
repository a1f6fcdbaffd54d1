/*
 * Finds a clip's length and decodes whole sounds to 16-bit samples, both through the same check on
 * the file.
 */
#include "engine/audio/audio_clip.h"

#include <fmt/core.h>

#include <map>
#include <sndfile.hh>

#include "engine/assets/data_folder.h"
#include "engine/base/error.h"

namespace velmora {
namespace {

SndfileHandle OpenSound(const std::string& path) {
    SndfileHandle file(path);
    // SF_COUNT_MAX is how libsndfile reports an unknown length, which could not size a buffer.
    if (file.error() != SF_ERR_NO_ERROR || file.frames() <= 0 || file.frames() == SF_COUNT_MAX || file.channels() > 2) {
        throw Error(fmt::format("{}: is missing, or is no mono or stereo sound", path));
    }
    return file;
}

}  // namespace

const AudioClip& FindAudioClip(std::string_view name) {
    static std::map<std::string, AudioClip> clips;
    const std::string path = DataPath(fmt::format("audio/{}.ogg", name));
    // Map nodes stay put, so the references given out earlier remain valid.
    if (const auto known = clips.find(path); known != clips.end()) return known->second;
    const SndfileHandle file = OpenSound(path);
    return clips[path] = {path, static_cast<double>(file.frames()) / file.samplerate()};
}

AudioSamples DecodeAudio(const std::string& path) {
    SndfileHandle file = OpenSound(path);
    // Without clipping, peaks beyond full scale would wrap round in the 16-bit conversion.
    file.command(SFC_SET_CLIPPING, nullptr, SF_TRUE);
    AudioSamples samples{file.channels(), file.samplerate(), std::vector<int16_t>(file.frames() * file.channels())};
    // Trims the buffer to the frames actually read.
    samples.interleaved.resize(file.readf(samples.interleaved.data(), file.frames()) * file.channels());
    return samples;
}

}  // namespace velmora
