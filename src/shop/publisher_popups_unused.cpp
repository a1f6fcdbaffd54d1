/*
 * Fills the publisher's popups from what TarvonelDownloader holds, and the help popup from a page
 * that is shipped or fetched. The pictures and package ids come from the downloader's lists, so
 * these must be filled before a popup opens; a missing picture is tolerated, an empty promotion
 * list closes its popup. The web view takes both kinds of page through Load to ShowPage, which
 * reduces the HTML to plain text for a label.
 */
#include "shop/publisher_popups_unused.h"

#include "core/list_helper.h"
#include "core/my_debug.h"
#include "core/utils/my_utils.h"
#include "engine/assets/data_folder.h"
#include "engine/assets/picture.h"
#include "engine/base/strings.h"
#include "engine/scene/schema.h"
#include "engine/text/format.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "online/my_tarvonel_utils.h"
#include "platform/services.h"

namespace velmora {
namespace {

constexpr float kInstalledShade = 0.35f;
constexpr int kTimeoutSeconds = 10;

/// Without a picture the image keeps the sprite of its scene.
void Show(Image& image, const Texture& texture) {
    if (texture) image.SetSprite(&texture->frame, texture);
}

void Show(Image& image, MoreGameTotalImgType common) {
    // The enum value is the index into the common images, so their order must match the enum; at()
    // throws if the list is too short.
    Show(image, TarvonelDownloader::Instance()->moreGameCommonImages.at(static_cast<size_t>(common)));
}

std::string WithoutTags(std::string_view html) {
    std::string text;
    bool isInTag = false;
    for (const char letter : html) {
        // The flag is set before the letter is copied and cleared after it, so both brackets of a
        // tag are dropped: "<b>Hi</b> all" becomes "Hi all". A '>' outside a tag is kept, and a
        // '<' that is never closed drops the rest. Entities stay as written.
        if (letter == '<') isInTag = true;
        if (!isInTag) text += letter;
        if (letter == '>') isInTag = false;
    }
    return Trim(text);
}

}  // namespace

VELMORA_COMPONENT(TarvonelGameItem, imgTexture, gotItTextures, OnGetAppButtonClick);
VELMORA_COMPONENT(TarvnelMoreGames, bgImageTexture, xBtnTexture, moreBtnTexture, startBtnTexture, _moreGameItemsArray,
                  OnCloseButtonClick, OnMoreGameButtonClick);
VELMORA_COMPONENT(TarvonelCrossPromotion, imgTexture, OnCrossPromotionButtonClick, OnCloseButtonClick);
VELMORA_COMPONENT(MyWebView, bgImage, pageLabel, OnPageMessage, OnCloseButtonClick);

void TarvonelGameItem::Init(const MoreGamePackageInfo& package) {
    moreGamePackageInfo = package;
    Show(*imgTexture, package.texture);
    UpdateGotIt();
}

void TarvonelGameItem::UpdateGotIt() {
    // Asked anew at each call, so a tile can be brought up to date after the player has installed
    // the game, without a new Init.
    const bool isInstalled = MyTarvonelUtils::IsAppInstalled(moreGamePackageInfo.packageJson.AOS_PACKAGE);
    const float shade = isInstalled ? kInstalledShade : 1;
    gotItTextures->SetActive(isInstalled);
    Show(*gotItTextures, MoreGameTotalImgType::GOTIT_IMG_URL);
    // Only the colour channels are dimmed; alpha stays 1, so the tile doesn't turn transparent. A
    // game that is not installed gets the full 1 back.
    imgTexture->color = {shade, shade, shade, 1};
}

void TarvonelGameItem::OnGetAppButtonClick() {
    MyUtils::MoveToUrl(MyTarvonelUtils::GetMarketUrl(moreGamePackageInfo.packageJson.AOS_PACKAGE));
}

void TarvnelMoreGames::Init(CloseCallback callback) {
    BeginPopup(std::move(callback));
    Show(*bgImageTexture, MoreGameTotalImgType::BG_IMG_URL_ROW);
    Show(*xBtnTexture, MoreGameTotalImgType::X_IMG_URL);
    Show(*moreBtnTexture, MoreGameTotalImgType::MORE_IMG_URL);
    Show(*startBtnTexture, MoreGameTotalImgType::START_IMG_URL);

    std::vector<MoreGamePackageInfo>& packages = TarvonelDownloader::Instance()->moreGamePackageList;
    // Shuffles the downloader's own list, not a copy, so the new order outlasts this popup. With
    // more games than tiles, the shuffle also decides which ones are seen.
    ListHelper::Shuffle(packages);
    for (size_t index = 0; index < _moreGameItemsArray.size(); ++index) {
        _moreGameItemsArray[index]->SetActive(index < packages.size());
        if (index < packages.size()) _moreGameItemsArray[index]->Init(packages[index]);
    }
}

void TarvnelMoreGames::UpdateGotIt() {
    for (const Ref<TarvonelGameItem>& tile : _moreGameItemsArray) tile->UpdateGotIt();
}

void TarvonelCrossPromotion::Init(CloseCallback callback) {
    BeginPopup(std::move(callback));
    const std::vector<CrossPromotionItemInfo>& promotions = TarvonelDownloader::Instance()->crossPromotionItemList;
    // This has to come before the lookup and the remainder below, since an empty list has no entry
    // and would mean a division by zero.
    if (promotions.empty()) return EndPopup();
    Show(*imgTexture, promotions.at(_index).texture);
    // The id is kept apart because _index moves on to the next promotion at once, and the button
    // must lead to the one on show. With three promotions the index runs 0, 1, 2, 0.
    _shownId = promotions[_index].id;
    _index = (_index + 1) % promotions.size();
}

void TarvonelCrossPromotion::OnCrossPromotionButtonClick() {
    MyUtils::MoveToUrl(MyTarvonelUtils::GetMarketUrl(_shownId));
}

void MyWebView::Init(CloseCallback callback) {
    BeginPopup(std::move(callback));
    // Hidden until ShowPage has the text. A page that fails to load leaves it hidden.
    bgImage->SetActive(false);
    Load(MyUtils::IsKoreaLanguage() ? "help_KO.html" : "help_EN.html");
}

void MyWebView::Load(const std::string& url) {
    const platform::Services& services = platform::Current();
    if (url.starts_with("http")) {
        return services.http.Get(ReplaceAll(url, " ", "%20"), kTimeoutSeconds,
                                 [self = Ref(this), url](const auto& page) {
                                     if (!page.Ok()) return MyDebug::Log(Format("CallOnError[{0}]", page.error));
                                     if (self) self->ShowPage(url, page.body);
                                 });
    }
    const std::string html = ReadWholeFile(DataPath("help/" + url));
    services.files.Write(url, html);
    ShowPage("file://" + ReplaceAll(services.files.FullPath(url), " ", "%20"), html);
}

void MyWebView::OnPageMessage(std::string message) {
    MyDebug::Log(Format("CallFromJS[{0}]", message));
    // Only this exact message closes the popup; others are just logged.
    if (message == "form?msg=close") OnCloseButtonClick();
}

void MyWebView::ShowPage(const std::string& url, std::string_view html) {
    MyDebug::Log(Format("CallOnStarted[{0}]", url));
    bgImage->SetActive(true);
    pageLabel->SetText(WithoutTags(html));
    MyDebug::Log(Format("CallOnLoaded[{0}]", url));
}

}  // namespace velmora
