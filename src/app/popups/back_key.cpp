#include "core/popups/popup_manager.h"

namespace velmora {

void PopupManager::OnBackKey() {
    if (!IsLoading()) CloseTopPopup();
}

}  // namespace velmora
