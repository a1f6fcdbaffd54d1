#include "online/my_server_db.h"

#include <utility>

#include "core/my_debug.h"
#include "core/popups/popup_manager.h"
#include "engine/base/json.h"
#include "lobby/lobby_actions.h"
#include "online/my_auth_manager.h"
#include "online/my_tarvonel_utils.h"
#include "platform/services.h"

namespace velmora {
namespace {

constexpr int kTimeoutSeconds = 10;

platform::HttpForm BatchForm(LambdaFunc func, PvPChannelId channel, const std::string& jsonData) {
    const std::string userId = MyAuthManager::Instance()->Id();
    const std::string suffix = platform::Current().settings.Text("server.certificate_suffix");
    platform::HttpForm form{{"func", EnumName(func)},
                            {"userId", userId},
                            {"cert", Certificate(userId, suffix)},
                            {"data", jsonData},
                            {"dataCert", Certificate(jsonData, suffix)}};
    if (func == LambdaFunc::GetPvPOpponentUserInfo) {
        form.emplace_back("pvpChannelId", std::to_string(static_cast<int>(channel)));
    }
    return form;
}

// A local server that cannot start is a server that is down: the empty address fails like any other.
std::string BatchUrl() {
    try {
        return platform::Current().http.GameServerUrl() + kBatchPath;
    } catch (const std::exception& error) {
        MyDebug::LogError(error.what());
        return {};
    }
}

// An absent code reads as OK, so any object at all, an error report included, would pass for a redeemed coupon.
std::optional<CouponResult_DB> ReadCouponResult(const std::string& body) {
    struct Fields {
        std::optional<velmora::ServerErrorCode> ServerErrorCode;
        std::optional<std::vector<RewardListItemExpansion>> RewardList;

        VELMORA_RECORD(ServerErrorCode, RewardList);
    };
    const auto fields = TryFromJson<Fields>(body);
    if (!fields || (!fields->ServerErrorCode && !fields->RewardList)) return std::nullopt;
    return FromJson<CouponResult_DB>(body);
}

void HideLoading() {
    if (PopupManager::instance) PopupManager::instance->HideLoading();
}

/// What a request shares with the routine that waits for it. It outlives a routine that is stopped.
struct Exchange {
    std::optional<std::string> body;
    bool isAwaited = true;
};

/// Held by the waiting routine. If that is stopped, the reply still lowers the blocker, or has come and does so now.
struct ExchangeReader {
    std::shared_ptr<Exchange> exchange;

    ~ExchangeReader() {
        if (std::exchange(exchange->isAwaited, false) && exchange->body) HideLoading();
    }
};

}  // namespace

// The blocker comes down in the step that reads the reply, so that a caller which awaits this routine takes its next
// step before any touch can slip past it.
Routine MyServerDB::StartLambdaBatch(LambdaFunc func, PvPChannelId channel, std::string jsonData,
                                     std::function<void(const std::string&)> onReply) {
    if (!IsOnline()) co_return;
    const auto exchange = std::make_shared<Exchange>();
    const ExchangeReader reader{exchange};
    platform::Current().http.PostForm(BatchUrl(), BatchForm(func, channel, jsonData), kTimeoutSeconds,
                                      [exchange](const platform::HttpResponse& response) {
                                          exchange->body = response.Ok() ? response.body : "";
                                          if (!exchange->isAwaited) HideLoading();
                                      });
    co_await Until([exchange] { return exchange->body.has_value(); });
    exchange->isAwaited = false;
    HideLoading();
    if (onReply) onReply(*exchange->body);
}

Routine MyServerDB::StartSaveMyFullUserInfo() {
    return StartLambdaBatch(LambdaFunc::SaveUserInfo, {}, ToJson(ConvertPvPUserInfoToDB(MakeMyFullUserInfo())),
                            [this](const std::string& body) { _isSavedFullUserInfo = !body.empty(); });
}

Routine MyServerDB::StartDeleteUserInfo() {
    return StartLambdaBatch(LambdaFunc::DeleteUser, {}, {});
}

Routine MyServerDB::StartGetPvPOpponentUserInfo(PvPChannelId channel, Callback<ServerUserInfo_DB> callback) {
    return StartLambdaBatch(LambdaFunc::GetPvPOpponentUserInfo, channel, {},
                            [callback](const std::string& body) { callback(TryFromJson<ServerUserInfo_DB>(body)); });
}

Routine MyServerDB::RequestRewards(LambdaFunc func, std::string jsonData, Callback<CouponResult_DB> callback) {
    return StartLambdaBatch(func, {}, std::move(jsonData),
                            [callback](const std::string& body) { callback(ReadCouponResult(body)); });
}

Routine MyServerDB::StartUseCoupon(std::string code, Callback<CouponResult_DB> callback) {
    const Coupon_DB coupon{std::move(code), MyTarvonelUtils::GetTarvonel12UUID()};
    return RequestRewards(LambdaFunc::UseCoupon, ToJson(coupon), std::move(callback));
}

Routine MyServerDB::StartGameReward(Callback<CouponResult_DB> callback) {
    const LocalUserId_DB device{MyTarvonelUtils::GetTarvonel12UUID()};
    return RequestRewards(LambdaFunc::GameReward, ToJson(device), std::move(callback));
}

Routine MyServerDB::StartUpdatePvPPoint(int points) {
    if (_isSavedFullUserInfo) co_await StartLambdaBatch(LambdaFunc::UpdatePvPPoint2, {}, ToJson(PvPPoint_DB{points}));
}

}  // namespace velmora
