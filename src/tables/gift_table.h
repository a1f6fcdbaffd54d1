// What a gift can hold.
#pragma once

#include "tables/rows/daily_info.h"
#include "tables/table.h"

namespace velmora {

class GiftTable : public Table<GiftTable> {
public:
    GiftTable();

    std::vector<GiftInfo> giftList;

    /// Each row is as likely as any other. Throws when there is none.
    const GiftInfo& GetRandomGift() const;

private:
    void Read(const TableSheet& sheet) override;
};

}  // namespace velmora
