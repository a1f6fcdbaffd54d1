/*
 * Turns the bundles' template list from text into a map and back, and looks up figures and their
 * animations in it. Parse and Add both fill the one map that Text writes out and the lookups
 * search. Has and Find go through FindFigure, which builds the same "<bundle>/<template>" key that
 * Add stores under. The pointers handed out lead into that map, so they last no longer than the
 * index, and adding the same figure again replaces the list behind them.
 */
#include "tables/rows/template_index.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>

#include "tables/rows/art_names.h"

namespace velmora {
namespace {

constexpr char kNeverEnds = '~';

// The words are views into `line`, so its text must outlive them. Spaces in a row give no empty
// words.
std::vector<std::string_view> WordsOf(std::string_view line) {
    std::vector<std::string_view> words;
    for (std::size_t start = 0; start < line.size();) {
        const std::size_t end = std::min(line.find(' ', start), line.size());
        if (end > start) words.push_back(line.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

// The mark comes off first because it stands last: "atk:2~" becomes "atk:2" with `ends` false,
// then the name "atk" with 2 blows. Without a colon, or without a number after it, `blows` stays
// 0.
FigureAnimation AnimationOf(std::string_view word) {
    FigureAnimation animation;
    if (word.ends_with(kNeverEnds)) {
        animation.ends = false;
        word.remove_suffix(1);
    }
    const std::size_t colon = word.find(':');
    animation.name = word.substr(0, colon);
    if (colon != std::string_view::npos)
        std::from_chars(word.data() + colon + 1, word.data() + word.size(), animation.blows);
    return animation;
}

}  // namespace

bool IsBlowEvent(std::string_view event) {
    for (const std::string_view stem : {"atk", "skill"}) {
        // A bare "atk" is no blow, and neither is "atk1Completed", as only digits may follow the
        // stem.
        if (!event.starts_with(stem) || event.size() == stem.size()) continue;
        const std::string_view number = event.substr(stem.size());
        return std::ranges::all_of(number, [](unsigned char c) { return std::isdigit(c); });
    }
    return false;
}

TemplateIndex TemplateIndex::Parse(std::string_view text) {
    TemplateIndex index;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::vector<std::string_view> words = WordsOf(text.substr(start, end - start));
        start = end + 1;
        if (words.empty()) continue;
        // Makes the entry even when no animation follows, so Has still finds such a template. A
        // second line for the same template adds to its list.
        std::vector<FigureAnimation>& animations = index._figures[std::string(words.front())];
        for (std::size_t i = 1; i < words.size(); ++i) animations.push_back(AnimationOf(words[i]));
    }
    return index;
}

std::string TemplateIndex::Text() const {
    std::vector<const decltype(_figures)::value_type*> lines;
    for (const auto& line : _figures) lines.push_back(&line);
    // The map has no fixed order; sorting by key gives equal indexes the same text, provided each
    // figure's animations stand in the same order.
    std::ranges::sort(lines, {}, [](const auto* line) -> std::string_view { return line->first; });
    std::string text;
    for (const auto* line : lines) {
        const auto& [entry, animations] = *line;
        text += entry;
        for (const FigureAnimation& animation : animations) {
            text += ' ' + animation.name;
            // Zero is left out, as a word without a number reads back as 0.
            if (animation.blows > 0) text += fmt::format(":{}", animation.blows);
            if (!animation.ends) text += kNeverEnds;
        }
        text += '\n';
    }
    return text;
}

void TemplateIndex::Add(std::string_view bundle, std::string_view figure, std::vector<FigureAnimation> animations) {
    _figures[TemplateEntry(bundle, figure)] = std::move(animations);
}

const std::vector<FigureAnimation>* TemplateIndex::FindFigure(std::string_view bundle, std::string_view figure) const {
    // Each load of the tables asks for every fighter's figure: join the names without allocating.
    std::array<char, 128> buffer;
    // Declared out here because `entry` may view it until the lookup below.
    std::string joined;
    std::string_view entry;
    if (bundle.size() + 1 + figure.size() <= buffer.size()) {
        char* end = std::ranges::copy(bundle, buffer.data()).out;
        *end++ = '/';
        end = std::ranges::copy(figure, end).out;
        entry = std::string_view(buffer.data(), end);
    } else {
        joined = TemplateEntry(bundle, figure);
        entry = joined;
    }
    const auto found = _figures.find(entry);
    return found == _figures.end() ? nullptr : &found->second;
}

bool TemplateIndex::Has(std::string_view bundle, std::string_view figure) const {
    return FindFigure(bundle, figure) != nullptr;
}

const FigureAnimation* TemplateIndex::Find(std::string_view bundle, std::string_view figure,
                                           std::string_view animation) const {
    const std::vector<FigureAnimation>* animations = FindFigure(bundle, figure);
    if (!animations) return nullptr;
    const auto named = std::ranges::find(*animations, animation, &FigureAnimation::name);
    return named == animations->end() ? nullptr : &*named;
}

}  // namespace velmora
