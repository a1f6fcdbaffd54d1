/*
 * Takes rows from the shared UI pool, puts them under the grid and gives them back together.
 */
#include "heroes/pooled_list.h"

#include "battle/units/pool_ui.h"
#include "engine/scene/schema.h"
#include "engine/ui/grid.h"
#include "engine/ui/scroll_view.h"

namespace velmora {

VELMORA_COMPONENT(PooledList, grid);

Ref<Node> PooledList::AddRow(std::string_view templateName) {
    const Ref<Node> row = Pool_UI::Get().Spawn(templateName, grid->NodeRef());
    // A pooled row may come back with the scale of its last use.
    row->SetLocalScale(1);
    grid->RequestReposition();
    return row;
}

void PooledList::Clear() {
    Pool_UI::Get().DespawnChildrenOf(grid->NodeRef());
    // Without this, a shorter new list could open scrolled past its end.
    GetNode().Get<ScrollView>()->ResetPosition();
}

std::vector<Ref<Node>> PooledList::RowNodes() const {
    return grid->GetNode().Children();
}

}  // namespace velmora
