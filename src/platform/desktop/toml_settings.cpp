/*
 * Flattens nested TOML tables into dotted keys and stores each value as text beside its kind. The
 * constructor fills the map once; both kinds of override then pass through Set, which checks the
 * new text against the stored kind and never adds a key. Reads go through Find, which throws for
 * an unknown key.
 */
#include "platform/desktop/toml_settings.h"

#include <fmt/core.h>
#include <toml++/toml.h>

#include <stdexcept>
#include <vector>

#include "engine/assets/data_folder.h"
#include "engine/base/strings.h"

namespace velmora::platform {

struct TomlSettings::Entry {
    Value value;
    unsigned line;
};

std::map<std::string, TomlSettings::Entry> TomlSettings::ReadFile(const std::string& path) {
    toml::table root;
    try {
        root = toml::parse(ReadWholeFile(path));
    } catch (const toml::parse_error& error) {
        throw std::runtime_error(fmt::format("{}:{}: {}", path, error.source().begin.line, error.description()));
    }

    std::map<std::string, Entry> entries;
    // Tables still to be walked, each with the prefix for its keys. For a table "network" with
    // reachable = true, the root pushes the prefix "network.", and a later round stores
    // "network.reachable" as a switch with the text "true".
    std::vector<std::pair<std::string, const toml::table*>> tables{{"", &root}};
    while (!tables.empty()) {
        // A copy, not a reference: pop_back destroys the element, and emplace_back below may move
        // the rest.
        const auto [prefix, table] = tables.back();
        tables.pop_back();
        for (const auto& [name, node] : *table) {
            const std::string key = prefix + std::string(name.str());
            const unsigned line = node.source().begin.line;
            if (const auto* inner = node.as_table()) {
                tables.emplace_back(key + ".", inner);
            } else if (const auto* text = node.as_string()) {
                entries[key] = {{Kind::Text, text->get()}, line};
            } else if (const auto* flag = node.as_boolean()) {
                entries[key] = {{Kind::Flag, flag->get() ? "true" : "false"}, line};
            } else if (const auto* integer = node.as_integer()) {
                entries[key] = {{Kind::Integer, std::to_string(integer->get())}, line};
            } else {
                // Fractions, dates and arrays end up here.
                throw std::runtime_error(
                    fmt::format("{}:{}: \"{}\" must be a text, a whole number, true or false", path, line, key));
            }
        }
    }
    return entries;
}

TomlSettings::TomlSettings(const std::string& defaultsPath) {
    for (const auto& [key, entry] : ReadFile(defaultsPath)) _values[key] = entry.value;
}

void TomlSettings::OverrideFromFile(const std::string& path) {
    for (const auto& [key, entry] : ReadFile(path)) {
        // Set knows only the key, so the file and line are added here. Values applied before a
        // failing one stay in force.
        try {
            Set(key, entry.value.text);
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(fmt::format("{}:{}: {}", path, entry.line, error.what()));
        }
    }
}

void TomlSettings::Override(std::string_view keyEqualsValue) {
    // The first equals sign divides, so "a=b=c" gives the key "a" the value "b=c"; spaces are
    // kept.
    const auto equals = keyEqualsValue.find('=');
    if (equals == std::string_view::npos) {
        throw std::runtime_error(fmt::format("the setting \"{}\" is not of the form key=value", keyEqualsValue));
    }
    Set(keyEqualsValue.substr(0, equals), keyEqualsValue.substr(equals + 1));
}

std::string TomlSettings::Text(std::string_view key) const {
    return Find(key).text;
}

bool TomlSettings::Flag(std::string_view key) const {
    const Value& value = Find(key);
    if (value.kind != Kind::Flag) throw std::runtime_error(fmt::format("the setting \"{}\" is not a switch", key));
    return value.text == "true";
}

void TomlSettings::Set(std::string_view key, std::string_view value) {
    // Find throws for an unknown key, so the lookup at the end cannot miss. A text setting takes
    // any value, even an empty one.
    const Kind kind = Find(key).kind;
    if (kind == Kind::Flag && value != "true" && value != "false") {
        throw std::runtime_error(fmt::format("the setting \"{}\" must be true or false", key));
    }
    if (kind == Kind::Integer && !TryParseInt(value)) {
        throw std::runtime_error(fmt::format("the setting \"{}\" must be a whole number", key));
    }
    _values.find(key)->second.text = value;
}

const TomlSettings::Value& TomlSettings::Find(std::string_view key) const {
    const auto found = _values.find(key);
    if (found == _values.end()) throw std::runtime_error(fmt::format("there is no setting \"{}\"", key));
    return found->second;
}

}  // namespace velmora::platform
