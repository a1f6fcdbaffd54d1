/*
 * Turns the text of an animation element into keys for each pair of bone and channel. ReadMotion
 * cuts the text into lines, ReadLine splits a line into bone names and runs of key words, and
 * ReadKeys makes each run into a list of keys, either one by one through ReadValue or as a sampled
 * Wave. Values are converted to the rig's units on the way and times to fractions of the
 * animation.
 */
#include "bake/key_syntax.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>

#include "bake/bone_tree.h"

namespace velmora::bake {
namespace {

using enum Rig::Channel;

// One written name may drive several channels. They all read the same words, but each colour
// channel picks its own component from them.
const std::map<std::string, std::vector<Rig::Channel>> kChannels = {
    {"r", {Rotate}},  {"x", {X}},       {"y", {Y}},     {"s", {ScaleX, ScaleY}},
    {"sx", {ScaleX}}, {"sy", {ScaleY}}, {"a", {Alpha}}, {"c", {Red, Green, Blue}}};
const std::map<char, Rig::Easing> kEasings = {{'l', Rig::Easing::Linear},
                                              {'i', Rig::Easing::In},
                                              {'o', Rig::Easing::Out},
                                              {'b', Rig::Easing::Back},
                                              {'j', Rig::Easing::Jump}};
constexpr int kKeysPerWave = 16;
constexpr float kMostWaves = 64;

// Rotation changes sign, so a written 30 becomes -30, and positions go through ToRig one axis at a
// time. Scales, alpha and colours stay as written.
float InRigUnits(Rig::Channel channel, float written) {
    switch (channel) {
        case Rotate: return -written;
        case X: return ToRig({written, 0}).x;
        case Y: return ToRig({0, written}).y;
        default: return written;
    }
}

// Samples a sine around the channel's rest value, so a scale swings about 1 and a position about
// 0. The phase is a percentage of one cycle and delays the wave: 25 starts it at rest minus
// amplitude.
std::vector<Rig::Key> Wave(Element where, std::string_view text, Rig::Channel channel) {
    const auto words = Words(text, "~,");
    if (words.empty() || words.size() > 3) Fail(where, "a wave is ~amplitude[,cycles[,phase]]");
    const float amplitude = InRigUnits(channel, ParseNumber(where, words[0]));
    const float cycles = words.size() > 1 ? ParseNumber(where, words[1]) : 1;
    const float phase = words.size() > 2 ? ParseNumber(where, words[2]) / 100 : 0;
    if (cycles <= 0 || cycles > kMostWaves) Fail(where, fmt::format("a wave cannot have {} cycles", cycles));

    std::vector<Rig::Key> keys;
    // Cycles are rounded up so that each gets at least 16 straight pieces: 1.5 cycles make 32
    // steps and 33 keys.
    const int steps = static_cast<int>(std::ceil(cycles)) * kKeysPerWave;
    for (int step = 0; step <= steps; ++step) {
        const float time = static_cast<float>(step) / steps;
        const float swing = std::sin(2 * std::numbers::pi_v<float> * (time * cycles - phase));
        keys.push_back({time, RestValue(channel) + amplitude * swing, Rig::Easing::Linear});
    }
    return keys;
}

Rig::Key ReadValue(Element where, std::string_view text, Rig::Channel channel) {
    Rig::Key key;
    // A colour may end in a letter that also names an easing, so the suffix is cut off only when
    // the whole text is not a colour. For a rotation, 30o becomes -30 with Out.
    if (!text.empty() && !ParseColor(text) && kEasings.contains(text.back())) {
        key.easing = kEasings.at(text.back());
        text.remove_suffix(1);
    }
    // This and the index below rely on the order of the enum: the colour channels come last, as
    // Red, Green, Blue.
    if (channel < Red) {
        key.value = InRigUnits(channel, ParseNumber(where, text));
    } else if (const auto color = ParseColor(text)) {
        key.value = (*color)[static_cast<int>(channel) - static_cast<int>(Red)];
    } else {
        Fail(where, fmt::format("\"{}\" is not a colour", text));
    }
    return key;
}

std::vector<Rig::Key> ReadKeys(Element where, std::span<const std::string> words, Rig::Channel channel) {
    if (words.empty()) Fail(where, "a channel has no keys");
    if (words.size() == 1 && words[0].starts_with('~')) return Wave(where, words[0], channel);

    std::vector<Rig::Key> keys;
    for (const std::string_view word : words) {
        const size_t colon = word.find(':');
        const bool timed = colon != std::string_view::npos;
        Rig::Key key = ReadValue(where, timed ? word.substr(colon + 1) : word, channel);
        // A word such as 40:15 means value 15 at time 0.4. Words without a time are spread by
        // their position among all words, so three of them fall at 0, 0.5 and 1, and a single one
        // at 0.
        key.time = timed ? ParseNumber(where, word.substr(0, colon)) / 100
                         : static_cast<float>(keys.size()) / std::max<size_t>(words.size() - 1, 1);
        // Equal times are allowed, which makes a sudden change possible.
        if (!keys.empty() && key.time < keys.back().time) Fail(where, fmt::format("the key {} is out of order", word));
        keys.push_back(key);
    }
    return keys;
}

void ReadLine(Element where, const std::vector<std::string>& words, Motion& motion) {
    const auto isChannel = [](const std::string& word) { return kChannels.contains(word); };
    // The search skips the first word, so a bone may bear the name of a channel if it comes first.
    auto next = std::find_if(words.begin() + 1, words.end(), isChannel);
    if (next == words.end()) Fail(where, fmt::format("the line for \"{}\" names no channel", words[0]));
    std::vector<std::string> bones;
    for (const std::string& word : std::span(words.begin(), next))
        std::ranges::copy(Words(word), std::back_inserter(bones));

    while (next != words.end()) {
        const auto end = std::find_if(next + 1, words.end(), isChannel);
        for (const Rig::Channel channel : kChannels.at(*next)) {
            const auto keys = ReadKeys(where, {next + 1, end}, channel);
            for (const std::string& bone : bones) motion[{bone, channel}] = {where, keys};
        }
        next = end;
    }
}

}  // namespace

void ReadMotion(Element animation, Motion& motion) {
    for (const Element text : animation) {
        for (const std::string& line : Words(text.value(), ";\n")) {
            if (const auto words = Words(line, " \t\r"); !words.empty()) ReadLine(animation, words, motion);
        }
    }
}

float RestValue(Rig::Channel channel) {
    // Relies on the enum's order: the channels before ScaleX are offsets that rest at 0, and the
    // others are factors that rest at 1.
    return channel >= ScaleX ? 1 : 0;
}

}  // namespace velmora::bake
