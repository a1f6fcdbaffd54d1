/*
 * Parses XML and SVG text into pugixml trees and reads words, numbers and colours out of them.
 * Documents::Load stamps each element with its file and line right after parsing, and Fail reads
 * that stamp back, so a complaint has its place only for elements that came through Load.
 * Problems::Try is where such exceptions end, as lines of text.
 */
#include "bake/source.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <stdexcept>

#include "engine/assets/data_folder.h"

namespace velmora::bake {
namespace {

/// Turns rising offsets into line numbers.
struct LineCounter {
    std::string_view text;
    size_t offset = 0;
    long line = 1;

    // Counts only the newlines since the last offset, so a whole file costs one pass. An offset
    // that goes back or past the end is clamped.
    long At(size_t next) {
        next = std::clamp(next, offset, text.size());
        line += std::count(text.begin() + offset, text.begin() + next, '\n');
        offset = next;
        return line;
    }
};

void Prepare(Element element, const std::string& path, LineCounter& lines) {
    // Stamped before the checks below, since Fail needs it. Parents come before their children, so
    // the offsets rise as LineCounter requires.
    element.append_attribute(kPlaceAttribute) = fmt::format("{}:{}", path, lines.At(element.offset_debug())).c_str();
    for (pugi::xml_attribute attribute : element.attributes()) {
        const std::string name = attribute.name();
        for (const std::string_view prefix : {"data-", "xlink:"}) {
            if (name.starts_with(prefix)) attribute.set_name(name.c_str() + prefix.size());
        }
        // Looking up a name gives the first attribute that bears it, so a different handle means a
        // duplicate, for instance data-box beside box.
        if (element.attribute(attribute.name()) != attribute) Fail(element, fmt::format("{} is given twice", name));
    }
    for (const Element child : element) {
        if (child.type() == pugi::node_element) Prepare(child, path, lines);
    }
}

void RemovePlaces(Element element) {
    element.remove_attribute(kPlaceAttribute);
    for (const Element child : element) RemovePlaces(child);
}

}  // namespace

bool Problems::Try(const std::function<void()>& work) {
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        // The lock covers the list alone and is taken after the work has ended, so calls to Try
        // may nest.
        const std::scoped_lock lock(_mutex);
        if (!Contains(_lines, error.what())) _lines.emplace_back(error.what());
        return false;
    }
}

Element Documents::Load(const std::string& path) {
    const std::string text = ReadWholeFile(path);
    LineCounter lines{text};
    // Each document has its own allocation, so handles into earlier ones stay valid while the
    // vector grows. Nothing locks the vector, so loads must not run at the same time.
    auto& document = *_documents.emplace_back(std::make_unique<pugi::xml_document>());
    if (const auto result = document.load_buffer(text.data(), text.size()); !result) {
        throw std::runtime_error(fmt::format("{}:{}: {}", path, lines.At(result.offset), result.description()));
    }
    Prepare(document.document_element(), path, lines);
    return document.document_element();
}

void Fail(Element where, std::string_view message) {
    throw std::runtime_error(fmt::format("{}: {}", Text(where, kPlaceAttribute), message));
}

std::string FileStem(Element element) {
    return std::filesystem::path(Text(element, kPlaceAttribute)).stem().string();
}

std::vector<std::string> Words(std::string_view text, std::string_view separators) {
    std::vector<std::string> words;
    for (size_t start = text.find_first_not_of(separators); start != std::string_view::npos;) {
        // For the last word this is npos, which takes the rest of the text and then ends the loop.
        const size_t end = text.find_first_of(separators, start);
        words.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return words;
}

bool Contains(const std::vector<std::string>& words, std::string_view word) {
    return std::ranges::find(words, word) != words.end();
}

float ParseNumber(Element where, std::string_view text) {
    float value = 0;
    // from_chars accepts no leading plus, so it is stepped over. It stops early at "12px" and
    // accepts "inf", hence the checks on the end and on finiteness.
    const auto [end, error] = std::from_chars(text.begin() + text.starts_with('+'), text.end(), value);
    if (error != std::errc() || end != text.end() || !std::isfinite(value)) {
        Fail(where, fmt::format("\"{}\" is not a number", text));
    }
    return value;
}

std::optional<glm::vec3> ParseColor(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 4 && text.size() != 7)) return std::nullopt;
    unsigned value = 0;
    if (std::from_chars(text.begin() + 1, text.end(), value, 16).ptr != text.end()) return std::nullopt;
    // "#f80" has 4 bits a component, so `full` is 15 and the parts 15, 8 and 0 become 1, 0.53 and
    // 0.
    const unsigned bits = text.size() == 4 ? 4 : 8;
    const unsigned full = (1u << bits) - 1;
    return glm::vec3(value >> 2 * bits, value >> bits & full, value & full) / static_cast<float>(full);
}

float Number(Element element, const char* name, float fallback) {
    return Has(element, name) ? Numbers(element, name, 1)[0] : fallback;
}

std::vector<float> Numbers(Element element, const char* name, size_t count) {
    std::vector<float> numbers(count);
    // Zeros stand only for a missing attribute; one that is present but empty has no words and
    // fails the count.
    if (!Has(element, name)) return numbers;
    const auto words = Words(Text(element, name));
    if (words.size() != count) Fail(element, fmt::format("{} takes {} number(s)", name, count));
    std::ranges::transform(words, numbers.begin(), [&](const std::string& word) { return ParseNumber(element, word); });
    return numbers;
}

std::string Printed(Element element) {
    pugi::xml_document copy;
    RemovePlaces(copy.append_copy(element));
    std::ostringstream text;
    copy.print(text, "", pugi::format_raw);
    return text.str();
}

}  // namespace velmora::bake
