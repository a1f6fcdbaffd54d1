// The publisher's popups, which nothing in the game opens: more games, a cross-promotion and the help page.
#pragma once

#include "core/popups/popup.h"
#include "shop/tarvonel_downloader_unused.h"

namespace velmora {

class Image;
class Label;

class TarvonelGameItem : public Component {
public:
    void Init(const MoreGamePackageInfo& package);
    /// Marks and darkens a game that is installed.
    void UpdateGotIt();
    void OnGetAppButtonClick();

private:
    Ref<Image> imgTexture, gotItTextures;
    MoreGamePackageInfo moreGamePackageInfo;
};

/// Shows the downloaded games in a random order. Tiles that there is no game for are hidden.
class TarvnelMoreGames : public Popup<TarvnelMoreGames> {
public:
    void Init(CloseCallback callback);
    void UpdateGotIt();
    void OnCloseButtonClick() { EndPopup(); }
    void OnMoreGameButtonClick() {}

private:
    Ref<Image> bgImageTexture, xBtnTexture, moreBtnTexture, startBtnTexture;
    std::vector<Ref<TarvonelGameItem>> _moreGameItemsArray;
};

/// Each opening shows the next promotion. With none it closes at once.
class TarvonelCrossPromotion : public Popup<TarvonelCrossPromotion> {
public:
    void Init(CloseCallback callback);
    void OnCrossPromotionButtonClick();
    void OnCloseButtonClick() { EndPopup(); }

private:
    Ref<Image> imgTexture;
    std::string _shownId;
    size_t _index = 0;
};

/// The shipped help page. A panel with its plain text stands in for a browser.
class MyWebView : public Popup<MyWebView> {
public:
    void Init(CloseCallback callback);
    /// A web address, or the name of a shipped page, which is first copied to the data folder.
    void Load(const std::string& url);
    void OnPageMessage(std::string message);
    void OnCloseButtonClick() { EndPopup(false); }

private:
    void ShowPage(const std::string& url, std::string_view html);

    Ref<Image> bgImage;
    Ref<Label> pageLabel;
};

}  // namespace velmora
