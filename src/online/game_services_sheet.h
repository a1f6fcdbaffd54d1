// The leaderboard and achievement screens, for a platform that has none of its own. It lies over everything, as the
// platform's would, and the back key closes it.
#pragma once

#include "engine/scene/instance.h"
#include "platform/game_services.h"

namespace velmora {

class Image;
class Label;
class PooledList;

class GameServicesRow : public Component {
public:
    void Show(std::string_view sprite, std::string name, std::string detail, std::string value);
    /// For an achievement: ticked, or greyed and locked.
    void ShowUnlocked(bool isUnlocked);

private:
    Ref<Image> iconSprite, markSprite;
    Ref<Label> nameLabel, detailLabel, valueLabel;
};

class GameServicesSheet : public SingleInstance<GameServicesSheet> {
public:
    void OnCloseButtonClick();

private:
    void OnLoad() override;
    void ShowLeaderboards(const std::vector<platform::Leaderboard>& boards);
    void ShowAchievements(const std::vector<std::string>& unlocked);
    void Open(std::string_view titleKey);
    GameServicesRow& AddRow();

    Ref<Label> titleLabel, accountLabel;
    Ref<PooledList> list;
};

}  // namespace velmora
