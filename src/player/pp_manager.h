// The typed façade over the preference store: a getter and a setter for each key.
#pragma once

#include <optional>
#include <string>

namespace velmora {

class PPManager {
public:
    /// A JSON array of CharLvInfo; nothing when the key is missing.
    static std::optional<std::string> GetCharLvArray();
    static void SetCharLvArray(const std::string& json);
};

}  // namespace velmora
