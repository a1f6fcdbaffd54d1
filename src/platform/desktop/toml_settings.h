// Settings read from TOML. The defaults decide which keys exist and of which kind each is; later files and single
// overrides may only change values. Every error names the file and line, or the override.
#pragma once

#include <map>

#include "platform/settings.h"

namespace velmora::platform {

class TomlSettings final : public Settings {
public:
    explicit TomlSettings(const std::string& defaultsPath);

    void OverrideFromFile(const std::string& path);
    void Override(std::string_view keyEqualsValue);

    std::string Text(std::string_view key) const override;
    bool Flag(std::string_view key) const override;
    void Set(std::string_view key, std::string_view value) override;

private:
    enum class Kind { Text, Flag, Integer };
    struct Value {
        Kind kind;
        std::string text;
    };
    struct Entry;

    static std::map<std::string, Entry> ReadFile(const std::string& path);
    const Value& Find(std::string_view key) const;

    std::map<std::string, Value, std::less<>> _values;
};

}  // namespace velmora::platform
