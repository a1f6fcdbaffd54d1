/*
 * Writes and reads the save document under one fixed file name, answering at once without touching
 * the cloud when nobody is signed in.
 */
#include "online/my_cloud_save_manager.h"

#include "engine/scene/schema.h"
#include "platform/services.h"

namespace velmora {
namespace {

constexpr char kCloudSaveFileName[] = "CloudGameData";

}  // namespace

VELMORA_COMPONENT(MyCloudSaveManager);

void MyCloudSaveManager::SaveToCloud(const std::string& document, std::function<void(bool)> callback) {
    if (!platform::Current().account.IsSignedIn()) return callback(false);
    platform::Current().cloudSave.Write(kCloudSaveFileName, document, std::move(callback));
}

void MyCloudSaveManager::LoadFromCloud(std::function<void(const std::optional<std::string>&)> callback) {
    if (!platform::Current().account.IsSignedIn()) return callback(std::nullopt);
    platform::Current().cloudSave.Read(kCloudSaveFileName, [callback](const std::optional<std::string>& bytes) {
        // A copy of zero bytes is answered as nullopt too, so a caller that receives a document
        // can count on its having content.
        callback(bytes && !bytes->empty() ? bytes : std::nullopt);
    });
}

}  // namespace velmora
