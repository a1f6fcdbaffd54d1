// Ads that load in a frame and are played by the game's own simulated sheet.
#pragma once

#include <set>

#include "platform/ads.h"
#include "platform/desktop/stand_in.h"

namespace velmora::platform {

class SimulatedAds final : public Ads {
public:
    explicit SimulatedAds(const StandIn& standIn) : _standIn(standIn) {}

    void Initialize(std::function<void()> done) override { _standIn.answers.Post(std::move(done)); }
    void Load(AdKind kind, const std::string& unitId, std::function<void(bool)> answer) override;
    bool IsLoaded(AdKind kind) const override { return _loaded.contains(kind); }
    void Discard(AdKind kind) override { _loaded.erase(kind); }
    void Show(AdKind kind, AdEvents events) override;
    void SetPresenter(Presenter presenter) override { _presenter = std::move(presenter); }

private:
    StandIn _standIn;
    Presenter _presenter;
    std::set<AdKind> _loaded;
};

}  // namespace velmora::platform
