// One line of a chest's contents: a coin for the hero's grade, and the number of copies.
#pragma once

#include "engine/scene/component.h"
#include "tables/rows/reward.h"

namespace velmora {

class Image;
class Label;

class CharTicket : public Component {
public:
    Ref<Image> gradeSprite;
    Ref<Label> countLabel;

    /// "x3".
    void SetCharTicket(const RewardListItem& reward);
    /// In words, for the chest's description.
    void SetCharTicketFromInfo(const RewardListItem& reward);

private:
    /// Gives the grade; 0, with the icon left alone, for a reward that is no hero ticket.
    int ShowGrade(RewardType type);
};

}  // namespace velmora
