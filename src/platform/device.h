// What the device and the installed application say about themselves.
#pragma once

#include <string>
#include <string_view>

namespace velmora::platform {

class Device {
public:
    virtual ~Device() = default;

    /// 32 hexadecimal digits, the same in every run.
    virtual std::string UniqueId() const = 0;
    virtual std::string Model() const = 0;
    virtual std::string OperatingSystem() const = 0;
    virtual int MemoryMegabytes() const = 0;

    /// The lower-case ISO 639-1 code ("en", "ko", "id"); Chinese is "zh-Hans" or "zh-Hant".
    virtual std::string SystemLanguage() const = 0;
    /// The ISO 3166 code of the network's country, or the empty text when it is not known.
    virtual std::string NetworkCountry() const = 0;
    virtual bool IsNetworkReachable() const = 0;

    virtual std::string AppVersion() const = 0;
    virtual std::string PackageId() const = 0;
    virtual bool IsAppInstalled(std::string_view packageId) const = 0;

    virtual void KeepScreenAwake(bool awake) = 0;
};

}  // namespace velmora::platform
