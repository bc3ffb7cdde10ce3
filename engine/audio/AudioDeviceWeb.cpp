// The speakers of the web build: a Web Audio context at the mix format's rate whose
// script processor pulls each block from the mixer on the page's thread. Browsers
// start audio only after a touch or a key, and the context stops while the page is
// hidden; until it runs, Update moves the mixer on by frame time as a silent device
// does, so sounds still end.
#include <emscripten.h>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/MixFormat.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int kBufferFrames = 2048;  // about 43 ms at 48 kHz: what a busy phone keeps fed
Mixer* output = nullptr;             // the mixer the open context pulls from

EM_JS(int, bindery_audio_open, (int rate, int frames, float* block), {
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return 0;
    let context;
    try {
        context = new Context({sampleRate: rate});
    } catch (e) {
        return 0;
    }
    if (context.sampleRate !== rate) {
        context.close();
        return 0;
    }
    const node = context.createScriptProcessor(frames, 0, 2);
    node.onaudioprocess = (event) => {
        const left = event.outputBuffer.getChannelData(0), right = event.outputBuffer.getChannelData(1);
        _bindery_audio_fill(frames);
        const mix = HEAPF32.subarray(block >> 2, (block >> 2) + frames * 2);
        for (let i = 0; i < frames; ++i) {
            left[i] = mix[2 * i];
            right[i] = mix[2 * i + 1];
        }
    };
    node.connect(context.destination);
    const resume = () => {
        if (context.state !== 'running' && !document.hidden) context.resume();
    };
    for (const type of ['pointerdown', 'touchstart', 'touchend', 'keydown']) window.addEventListener(type, resume, true);
    document.addEventListener('visibilitychange', () => {
        if (document.hidden) context.suspend();
        else resume();
    });
    Module.binderyAudio = {context: context, node: node};
    return 1;
});

EM_JS(int, bindery_audio_running, (), {
    return Module.binderyAudio && Module.binderyAudio.context.state === 'running' ? 1 : 0;
});

EM_JS(void, bindery_audio_close, (), {
    if (!Module.binderyAudio) return;
    Module.binderyAudio.node.disconnect();
    Module.binderyAudio.context.close();
    Module.binderyAudio = null;
});

std::vector<float>& Block() {
    static std::vector<float> block(kBufferFrames * MixFormat::channels);
    return block;
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void bindery_audio_fill(int frames) {
    std::vector<float>& block = Block();
    if (!output || frames * MixFormat::channels > static_cast<int>(block.size())) return;
    output->Mix(std::span<float>(block.data(), static_cast<std::size_t>(frames) * MixFormat::channels));
}

AudioDevice::AudioDevice(Mixer& m) : mixer(m) {
    if (output || !bindery_audio_open(MixFormat::sampleRate, kBufferFrames, Block().data())) {
        LogWarning("Audio: this browser gives no 48 kHz Web Audio output; playing silently");
        return;
    }
    output = &mixer;
    device = 1;
}

AudioDevice::~AudioDevice() {
    if (device == 0) return;
    bindery_audio_close();
    output = nullptr;
}

void AudioDevice::Update(float unscaledDeltaSeconds) {
    if ((!IsSilent() && bindery_audio_running()) || unscaledDeltaSeconds <= 0) return;
    pendingFrames += static_cast<double>(unscaledDeltaSeconds) * MixFormat::sampleRate;
    auto frames = static_cast<std::size_t>(pendingFrames);
    pendingFrames -= static_cast<double>(frames);
    scratch.resize(kBufferFrames * MixFormat::channels);
    while (frames > 0) {
        const std::size_t n = std::min<std::size_t>(frames, kBufferFrames);
        mixer.Mix(std::span<float>(scratch.data(), n * MixFormat::channels));
        frames -= n;
    }
}

}  // namespace engine
