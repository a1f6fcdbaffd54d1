// The base of a shop's tab: a list of pooled rows that is built when the tab is shown and torn down when it is left.
#pragma once

#include <vector>

#include "engine/scene/instance.h"
#include "heroes/pooled_list.h"

namespace velmora {

/// What a window asks of the content of each of its tabs. Both are harmless on an empty list.
class ShopTabContent {
public:
    virtual void BuildList() = 0;
    virtual void RemoveList() = 0;

protected:
    ~ShopTabContent() = default;
};

template <class T>
class ShopPage : public SingleInstance<T>, public ShopTabContent {
public:
    Ref<PooledList> list;

protected:
    /// Replaces the rows by a copy of the template for each table row.
    template <class Item, class Info>
    void Build(std::string_view templateName, const std::vector<Info>& rows, void (Item::*fill)(const Info&)) {
        list->Clear();
        for (const Info& row : rows) (*list->Add<Item>(templateName).*fill)(row);
    }
};

/// The rows of the list that `row` is in, itself included.
template <class Item>
std::vector<Ref<Item>> RowsBeside(const Item& row) {
    return row.GetNode().Parent()->template GetAllInChildren<Item>();
}

}  // namespace velmora
