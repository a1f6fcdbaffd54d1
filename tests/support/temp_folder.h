// A fresh folder that is removed, with all that is in it, when the test ends.
#pragma once

#include <string>
#include <string_view>

namespace velmora::test {

class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const std::string& Path() const { return _path; }
    std::string Path(std::string_view name) const;
    /// Creates the file and the folders that lead to it, and answers its full path.
    std::string Write(std::string_view name, std::string_view bytes) const;

private:
    std::string _path;
};

}  // namespace velmora::test
