/*
 * Plays clips through OpenAL, with one source for each voice and one buffer for each file, shared
 * by its voices. A background thread decodes the data folder's sounds in path order from the
 * moment the output is built; the first voice of a clip collects the samples, waiting if they are
 * not ready, and uploads them. Without a device or context the silent base output is returned.
 * Voices must be destroyed before the output, because OpenAL refuses to delete a buffer still
 * attached to a source.
 */
#include "engine/audio/audio_output.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <future>
#include <map>
#include <thread>

#include "engine/assets/data_folder.h"
#include "engine/base/log.h"

namespace velmora {
namespace {

class OpenAlVoice final : public Voice {
public:
    OpenAlVoice(ALuint source, ALuint buffer) : _source(source) {
        alSourcei(_source, AL_BUFFER, static_cast<ALint>(buffer));
    }
    OpenAlVoice(const OpenAlVoice&) = delete;
    OpenAlVoice& operator=(const OpenAlVoice&) = delete;
    ~OpenAlVoice() override { alDeleteSources(1, &_source); }

    void Apply(const State& state) override {
        alSourcei(_source, AL_LOOPING, state.loops);
        alSourcef(_source, AL_GAIN, state.volume);
        alSourcef(_source, AL_PITCH, state.pitch);
        ALint now = AL_INITIAL;
        // Playing a source that already plays would restart it, so only a new or paused one is
        // started. A stopped one has reached its end and stays silent.
        alGetSourcei(_source, AL_SOURCE_STATE, &now);
        if (!state.isPlaying) {
            alSourcePause(_source);
        } else if (now == AL_INITIAL || now == AL_PAUSED) {
            alSourcePlay(_source);
        }
    }

private:
    ALuint _source;
};

class OpenAlOutput final : public AudioOutput {
public:
    OpenAlOutput(ALCdevice* device, ALCcontext* context) : _device(device), _context(context) {
        // AL calls act on the current context, so this comes before any source or buffer is made.
        alcMakeContextCurrent(_context);
        DecodeAhead();
    }
    OpenAlOutput(const OpenAlOutput&) = delete;
    OpenAlOutput& operator=(const OpenAlOutput&) = delete;

    ~OpenAlOutput() override {
        // Buffers go while their context is still current.
        for (const auto& [path, buffer] : _buffers) alDeleteBuffers(1, &buffer);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(_context);
        alcCloseDevice(_device);
    }

    std::unique_ptr<Voice> NewVoice(const AudioClip& clip) override {
        const ALuint buffer = BufferOf(clip.path);
        ALuint source = 0;
        alGenSources(1, &source);
        return source != 0 ? std::make_unique<OpenAlVoice>(source, buffer) : nullptr;
    }

private:
    // Decoding a piece of music takes many frames' time, so a thread does it before the clip is first asked for.
    void DecodeAhead() {
        std::vector<std::packaged_task<AudioSamples()>> tasks;
        for (const std::string& path : FilesBelow(DataPath("audio"), ".ogg")) {
            // Each future is taken before the tasks move to the thread.
            _decoded[path] = tasks.emplace_back([path] { return DecodeAudio(path); }).get_future();
        }
        _decoder = std::jthread([tasks = std::move(tasks)](const std::stop_token& stop) mutable {
            for (auto& task : tasks) {
                // After a stop request the remaining tasks are skipped; one already running is
                // finished first.
                if (!stop.stop_requested()) task();
            }
        });
    }

    ALuint BufferOf(const std::string& path) {
        if (const auto known = _buffers.find(path); known != _buffers.end()) return known->second;
        // Taken out of the map so that the samples are freed after the upload. get() waits for the
        // decoder and rethrows its error.
        auto ahead = _decoded.extract(path);
        const AudioSamples samples = ahead ? ahead.mapped().get() : DecodeAudio(path);
        ALuint& buffer = _buffers[path];
        alGenBuffers(1, &buffer);
        alBufferData(buffer, samples.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.interleaved.data(),
                     static_cast<ALsizei>(samples.interleaved.size() * sizeof(int16_t)), samples.rate);
        return buffer;
    }

    ALCdevice* _device;
    ALCcontext* _context;
    std::map<std::string, ALuint> _buffers;
    std::map<std::string, std::future<AudioSamples>> _decoded;
    // Declared last and so destroyed first: its destructor requests a stop and joins.
    std::jthread _decoder;
};

}  // namespace

std::unique_ptr<AudioOutput> OpenAudioDevice() {
    if (ALCdevice* device = alcOpenDevice(nullptr)) {
        if (ALCcontext* context = alcCreateContext(device, nullptr))
            return std::make_unique<OpenAlOutput>(device, context);
        alcCloseDevice(device);
    }
    Log::Write(Severity::Warning, "there is no sound device, so the game will be silent");
    return std::make_unique<AudioOutput>();
}

}  // namespace velmora
