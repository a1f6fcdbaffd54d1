// A scrolling list whose rows come from the pool "UI". It sits on a ScrollView, above the Grid that it fills.
#pragma once

#include "engine/scene/component.h"

namespace velmora {

class Grid;

class PooledList : public Component {
public:
    Ref<Grid> grid;

    /// A new last row, which is laid out before it is drawn.
    template <class Row>
    Ref<Row> Add(std::string_view templateName) {
        return AddRow(templateName)->Get<Row>();
    }
    /// Returns the rows to the pool and scrolls back to the start.
    void Clear();

    template <class Row>
    std::vector<Ref<Row>> Rows() const {
        std::vector<Ref<Row>> rows;
        for (const Ref<Node>& node : RowNodes()) {
            if (const Ref<Row> row = node->Get<Row>()) rows.push_back(row);
        }
        return rows;
    }
    std::vector<Ref<Node>> RowNodes() const;

private:
    Ref<Node> AddRow(std::string_view templateName);
};

}  // namespace velmora
