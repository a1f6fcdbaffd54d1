// Device information on Linux. What a desktop cannot know (the network's country, reachability) comes from the
// settings.
#pragma once

#include <cstdint>

#include "platform/device.h"
#include "platform/files.h"
#include "platform/settings.h"

namespace velmora::platform {

class DesktopDevice final : public Device {
public:
    /// The id is made at the first start, from `idSeed` if there is one, and kept in the data folder.
    DesktopDevice(const Settings& settings, Files& files, std::optional<std::uint64_t> idSeed);

    std::string UniqueId() const override;
    std::string Model() const override;
    std::string OperatingSystem() const override;
    int MemoryMegabytes() const override;
    std::string SystemLanguage() const override;
    std::string NetworkCountry() const override { return _settings.Text("device.country"); }
    bool IsNetworkReachable() const override { return _settings.Flag("network.reachable"); }
    std::string AppVersion() const override;
    std::string PackageId() const override { return _settings.Text("app.package_id"); }
    bool IsAppInstalled(std::string_view packageId) const override { return packageId == PackageId(); }
    void KeepScreenAwake(bool awake) override;

private:
    const Settings& _settings;
    std::string _keptId;
};

}  // namespace velmora::platform
