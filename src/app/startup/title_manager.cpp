/*
 * Takes the player from the title to the main scene. StartUp checks that the game can start, asks
 * for consent and waits for the tables; ProcessGetInfo then loads the player and queues
 * PrepareTeam and AsynchronousLoadScene, which overlap and meet in _isStageCharPoolReady. Stored
 * writes are held from OnCreate until the main scene is done. The failures handled along the way
 * end in GiveUp, which tells the player the reason and then asks to quit.
 */
#include "app/startup/title_manager.h"

#include <fmt/format.h>

#include "app/game_master.h"
#include "battle/flow/battle_manager.h"
#include "core/my_strings.h"
#include "core/popups/popup_manager.h"
#include "core/popups/popup_manager_for_title.h"
#include "core/texts.h"
#include "core/utils/my_utils.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/scene/schema.h"
#include "engine/text/localization.h"
#include "engine/ui/label.h"
#include "engine/ui/progress_bar.h"
#include "online/gdpr_popup_type.h"
#include "online/my_auth_manager.h"
#include "platform/services.h"
#include "player/game_data.h"
#include "player/my_local_data_manager.h"
#include "player/pp_manager.h"
#include "player/save_keys.h"
#include "tables/all_tables.h"

namespace velmora {
namespace {

// A load counts as finished from this progress on, since it gets no further approval until
// AsynchronousLoadScene allows activation.
constexpr float kHeldBackProgress = 0.9f;
/// The scene's load fills the bar from here on, and this much is shown as full.
constexpr float kSceneLoadFrom = 0.6f;
constexpr float kNearlyFull = 0.98f;

std::string LoadingText(TitleLoadingType type) {
    switch (type) {
        case TitleLoadingType::Prepare: return Tr("UITitle/DOWNLOAD_Ready");
        case TitleLoadingType::UserInfo: return Tr("UITitle/DOWNLOAD_Progress2");
        case TitleLoadingType::Team: return Tr("UITitle/DOWNLOAD_Progress3");
        case TitleLoadingType::Patch: return Tr("UITitle/DOWNLOAD_Progress4");
        case TitleLoadingType::ReadySoon: return Tr("UITitle/DOWNLOAD_Progress5");
        default: return {};
    }
}

/// Opens a popup and waits for its answer. Anything but yes quits the game, and then this never ends.
Routine RequireYes(std::function<void(CloseCallback)> open) {
    // The flag is shared, not a plain local, because the popup's callback and the wait below both
    // need it and either may outlive the other.
    const auto isAccepted = std::make_shared<bool>(false);
    open([isAccepted](bool isYes) {
        *isAccepted = isYes;
        if (!isYes) World::Get().RequestQuit();
    });
    co_await Until([isAccepted] { return *isAccepted; });
}

// Closing the box in any way ends the wait, as the answer is ignored. The text is taken by value
// so that it lives in the routine's own frame across the wait.
Routine Tell(std::string text, MsgBoxTitleType title) {
    const auto isClosed = std::make_shared<bool>(false);
    PopupManager::ShowPopupMsgBox(title, text, {}, PopupMsgBoxType::oneButton, [isClosed](bool) { *isClosed = true; });
    co_await Until([isClosed] { return *isClosed; });
}

/// The player is not ready yet, so quitting saves nothing. What was set aside on the way is told, since it no longer
/// stands where it did.
Routine GiveUp(std::string reason) {
    // There is no game master yet when the refusal comes from WhyCannotStart, which StartUp checks
    // before it builds one.
    if (GameMaster::instance) GameMaster::instance->OnStartRefused();
    const std::vector<std::string> keptAside = PPManager::GetKeptAsideFiles();
    co_await Tell(keptAside.empty() ? Tr("UITitle/MS_CannotStart", reason)
                                    : Tr("UITitle/MS_CannotStartKeptAside", reason, Join(keptAside, ", ")),
                  MsgBoxTitleType::Error);
    World::Get().RequestQuit(EXIT_FAILURE);
}

/// Why the step failed, in words for the player: a library's own go to the log alone.
std::string ReasonOf(const std::exception_ptr& failure, std::string_view step) {
    // Rethrowing sorts the failure by type. An Error's own message goes to the log and to the
    // player. Any other std::exception is logged, and the player gets the general line, such as
    // "preparing the team failed, for a fault that the log describes".
    try {
        std::rethrow_exception(failure);
    } catch (const Error& error) {
        ReportError(error.what());
        return error.what();
    } catch (const std::exception& error) {
        ReportError(error.what());
    }
    return fmt::format("{} failed, for a fault that the log describes", step);
}

/// A save that these tables cannot play is refused here, before anything could save the player.
std::optional<std::string> LoadPlayer() {
    // WhySaveCannotPlay compares the user info with the character list, so both are loaded first.
    // Its verdict is thrown as an Error to take the same way out as a failed load. An empty result
    // means the player is loaded.
    try {
        MyLocalDataManager::Instance()->LoadCharList();
        MyLocalDataManager::Instance()->LoadUserInfo();
        if (auto why = WhySaveCannotPlay(GameData::instance->userInfo, GameData::instance->charList)) throw Error(*why);
        return std::nullopt;
    } catch (const std::exception&) {
        return ReasonOf(std::current_exception(), "loading the player");
    }
}

// Signing in is attempted only with a network and a stored platform sign-in. Its result is ignored
// and nothing waits for it, so a failed sign-in does not hold up the start.
void StartSignIn() {
    const Ref<MyAuthManager> auth = MyAuthManager::Instance();
    auth->Init();
    if (platform::Current().device.IsNetworkReachable() && PPManager::IsPlatformSignIn())
        auth->SignInWithFailover([](bool) {});
}

}  // namespace

// Damaged English texts are named ahead of an unreachable store, so if both apply only the first
// is told.
std::string WhyCannotStart() {
    if (const std::string& damage = localization::EnglishDamage(); !damage.empty()) return damage;
    return PPManager::WhyStoreUnreachable();
}

VELMORA_COMPONENT(TitleManager, loadingDescLabel, versionLabel, lodingSlider);

void TitleManager::OnCreate() {
    Log::SetEnabled(false);
    PPManager::HoldWritesUntilStarted();
    if (WhyCannotStart().empty()) PPManager::GetOptionLanguage();
}

void TitleManager::OnStart() {
    StartRoutine(StartUp());
}

Routine TitleManager::StartUp() {
    versionLabel->SetText("V." + platform::Current().device.AppVersion());
    if (const std::string reason = WhyCannotStart(); !reason.empty()) {
        // GiveUp opens a message box, so the title's popup manager has to exist first.
        co_await Until([] { return static_cast<bool>(PopupManagerForTitle::instance); });
        co_await GiveUp(reason);
        co_return;
    }
    UpdateProgressBar(0);
    loadingDescLabel->SetText(LoadingText(TitleLoadingType::Prepare));
    // Runs beside this routine and ends by itself once ProcessGetInfo has shown the bar.
    StartRoutine(GrowDots());
    co_await NextFrame();
    co_await NextFrame();
    co_await Until([] { return static_cast<bool>(PopupManagerForTitle::instance); });
    co_await AskConsent();

    if (!GameMaster::instance) Template::Named(MyStrings::GameMasterPrefab).Instantiate();
    // The second condition ends the wait when a table fails to load, so that the error can be told
    // instead of waiting on for isReady.
    co_await Until([] { return GameMaster::instance->isReady || TableLoadError(); });
    if (const auto error = TableLoadError()) {
        co_await GiveUp(*error);
    } else {
        co_await ProcessGetInfo();
    }
}

Routine TitleManager::GrowDots() {
    while (!lodingSlider->GetNode().ActiveInHierarchy()) {
        const std::string& text = loadingDescLabel->Text();
        // The dots run from one to four and start over: "Wait" becomes "Wait.", then "Wait..",
        // "Wait...", "Wait....", and then "Wait." again.
        loadingDescLabel->SetText(Contains(text, "....") ? ReplaceAll(text, "....", ".") : text + ".");
        co_await Seconds(1);
    }
}

Routine TitleManager::AskConsent() {
    if (MyUtils::IsKoreaLanguage() && !PPManager::IsEULAOn()) {
        co_await RequireYes(
            [](CloseCallback answer) { PopupManagerForTitle::instance->ShowPopupEULA_Tarvonel(std::move(answer)); });
        // Reached only after a yes, since RequireYes does not finish otherwise. A refusal is
        // therefore never recorded as consent.
        PPManager::SetEULAStateAtOnce(true);
    }
    if (MyUtils::IsGDPRCountry() && !PPManager::IsAgreeGDPR()) {
        co_await RequireYes([](CloseCallback answer) {
            PopupManagerForTitle::instance->ShowPopupGDPR_Tarvonel(GDPRPopupType::TitleSceneInit, std::move(answer));
        });
        PPManager::SetAgreeGDPRAtOnce(true);
    }
}

Routine TitleManager::ProcessGetInfo() {
    loadingDescLabel->SetText(Tr("UITitle/DOWNLOAD_Loading"));
    lodingSlider->SetActive(true);
    UpdateProgressBarWithDispatcher(0.2f);
    if (const auto error = LoadPlayer()) {
        co_await GiveUp(*error);
        co_return;
    }
    if (const auto files = MyLocalDataManager::Instance()->KeptAsideFilesToTell(); !files.empty()) {
        co_await Tell(Tr("UITitle/MS_SaveDamaged", Join(files, ", ")), MsgBoxTitleType::Alert);
        // Marked as told only after the player has closed the box, so quitting while it is open
        // leaves the files still to be told.
        MyLocalDataManager::Instance()->ToldOfKeptAsideFiles();
    }

    UpdateProgressBarWithDispatcher(0.3f);
    SetLoadingText(TitleLoadingType::Team);
    // The posted actions run on later frames in this order, so the team's preparation starts
    // before the scene load, and StartSignIn below comes before both.
    Post([this] { StartRoutine(PrepareTeam()); });
    LoadNextScene();
    StartSignIn();
}

Routine TitleManager::PrepareTeam() {
    std::exception_ptr failure;
    try {
        GameData::instance->UpdateLocalUserInfo();
        co_await BattleManager::instance->_StagePrepareAllCharPoolAsync([this](bool) {
            _isStageCharPoolReady = true;
            UpdateProgressBarWithDispatcher(0.4f);
            SetLoadingText(TitleLoadingType::ReadySoon);
        });
    } catch (const std::exception&) {
        // A handler may not contain co_await, so the exception is kept and GiveUp is awaited after
        // the try block. If the pool never reported ready, the flag stays false and the main scene
        // cannot take over behind the message.
        failure = std::current_exception();
    }
    if (failure) co_await GiveUp(ReasonOf(failure, "preparing the team"));
}

// The shown value feeds back into itself, so the bar fills within a second whatever the real progress is.
Routine TitleManager::AsynchronousLoadScene(std::string scene) {
    PPManager::Flush();
    const std::shared_ptr<SceneLoad> load = World::Get().LoadSceneAsync(std::move(scene), false);
    float timer = 0, shown = 0;
    while (!load->allowActivation && !load->hasFailed) {
        co_await NextFrame();
        timer += Time::Delta();
        const bool isLoaded = load->progress >= kHeldBackProgress;
        // The blend is squeezed into the last 0.4 of the bar. Once loaded, with shown at 0.6 and
        // timer at 0.5, Lerp gives 0.8 and shown becomes 0.8 * 0.4 + 0.6 = 0.92. At a timer of 1
        // it reaches 1.
        shown = Lerp(shown, isLoaded ? 1 : load->progress, timer) * (1 - kSceneLoadFrom) + kSceneLoadFrom;
        UpdateProgressBar(isLoaded && shown >= kNearlyFull ? 1 : shown);
        // While loading, a bar that has overtaken the real progress restarts the timer. As shown
        // is at least 0.6, this happens on every frame until progress passes that.
        if (!isLoaded && shown >= load->progress) timer = 0;
        // Also ends the loop. The bar may already be drawn full from 0.98, but activation waits
        // for shown itself to reach 1 and for the team's fighters.
        load->allowActivation = isLoaded && shown >= 1 && _isStageCharPoolReady;
    }
    // From here on the player may be saved; unless the lobby cannot be built, when this scene stays and nothing that
    // the start changed reaches the device.
    if (!load->hasFailed) {
        GameData::instance->isReady = true;
        load->onDone = [] { PPManager::ReleaseWrites(); };
        co_await Until([load] { return load->isDone || load->hasFailed; });
        if (!load->hasFailed) co_return;
    }
    // Taken back before GiveUp, which relies on the player not being ready so that quitting saves
    // nothing.
    GameData::instance->isReady = false;
    co_await GiveUp(fmt::format("\"{}\" could not be built: {}", load->scene, load->failure));
}

void TitleManager::UpdateProgressBar(float value) {
    lodingSlider->SetValue(value);
}

void TitleManager::UpdateProgressBarWithDispatcher(float value) {
    Post([this, value] { UpdateProgressBar(value); });
}

void TitleManager::SetLoadingText(TitleLoadingType type) {
    Post([this, type] { loadingDescLabel->SetText(LoadingText(type)); });
}

void TitleManager::LoadNextScene() {
    Post([this] { StartRoutine(AsynchronousLoadScene(MyStrings::scMain)); });
}

/// The action lapses with the title.
void TitleManager::Post(std::function<void()> action) {
    // The actions capture a bare this, so they may run only while the Ref still finds the title.
    // Queue them through here, not through World::Post directly.
    World::Post([self = Ref(this), action = std::move(action)] {
        if (self) action();
    });
}

}  // namespace velmora
