// The part of MyUtils that deals with people and places: languages, countries, the digest and the support mail.
#include <openssl/evp.h>

#include <algorithm>

#include "core/utils/my_utils.h"
#include "engine/assets/atlas.h"
#include "engine/base/error.h"
#include "engine/base/strings.h"
#include "engine/text/format.h"
#include "online/my_tarvonel_utils.h"
#include "platform/services.h"
#include "player/my_plugin_manager.h"
#include "player/pp_manager.h"

namespace velmora::MyUtils {
namespace {

// Compared letter for letter, so "EN" is supported while "en" and "ZH" are not.
constexpr std::string_view kLanguages[] = {"EN", "KO", "ZH_CN", "ZH_TW", "JA", "ES", "PT",
                                           "FR", "IT", "DE",    "RU",    "TH", "IN", "VI"};

// The countries of the European Union plus GB, IS, LI and NO, in capitals as IsGDPRCountry
// compares them.
constexpr std::string_view kConsentCountries[] = {"GR", "SI", "NL", "IE", "DK", "EE", "DE", "GB", "LV", "AT", "RO",
                                                  "IT", "LU", "CZ", "LT", "HR", "MT", "CY", "BE", "PT", "BG", "PL",
                                                  "SE", "FR", "ES", "FI", "SK", "HU", "IS", "LI", "NO"};

constexpr char kWorldFlag[] = "WORLD";

// The parts of the support mail that differ by language. The views own nothing and suit string
// literals, which last as long as the program; a temporary string must not be put here.
struct MailWording {
    std::string_view subject, notice, heading;
};

constexpr MailWording kKoreanMail{
    "[Velmora] 문의하기",
    "아래 입력된 유저/기기 식별정보는 문의 접수시 자동으로 전송되며 원활한 문의 해결 이외에 다른 목적으로 이용되지 "
    "않습니다.\n메일 전송시 식별정보 제공에 동의하게 됩니다.",
    "문의 내용:"};

constexpr MailWording kJapaneseMail{"[Velmora] お問い合わせ",
                                    "下入力されたユーザー/機器の識別情報はお問い合わせによる受付時、\n"
                                    "自動的に送信され、円滑な問い合わせの解決のほかに他の目的に利用されません。\n"
                                    "メール転送時の識別情報提供に同意することになります。",
                                    "問い合わせ内容:"};

constexpr MailWording kEnglishMail{
    "[Velmora] Inquiry",
    "The user / device identification information entered below will be automatically transmitted upon receipt of the "
    "inquiry and will not be used for any other purpose other than to resolve the inquiry.\n"
    "You will agree to provide identifying information when sending the inquiry.",
    "Inquiry contents:"};

std::string MailBody(const MailWording& wording) {
    const platform::Device& device = platform::Current().device;
    // The body is escaped once, after it is filled in, so that line breaks or an ampersand in a
    // device's name stay within the mailto link's body. Callers must not escape it again, or the
    // percent signs would be escaped too.
    return MyEscapeURL(
        Format("__________\n\n{0}\n\nUser id: {1}\nVersion: {2}\nModel: {3}\nOS: {4}\nLanguage: {5}"
               "\n\n__________\n\n\n{6}\n\n",
               wording.notice, MyTarvonelUtils::GetTarvonel12UUID(), device.AppVersion(), device.Model(),
               device.OperatingSystem(), PPManager::GetOptionLanguage(), wording.heading));
}

std::string ToAscii(std::string_view utf8) {
    std::string ascii;
    for (const unsigned char byte : utf8) {
        // In UTF-8 each byte after a character's first has the form 10xxxxxx. Skipping these
        // leaves one "?" per character: "é" is C3 A9, so C3 becomes "?" and A9 is dropped.
        const bool continuesCharacter = (byte & 0xC0) == 0x80;
        if (!continuesCharacter) ascii += byte < 0x80 ? static_cast<char>(byte) : '?';
    }
    return ascii;
}

}  // namespace

std::span<const std::string_view> SupportedLanguages() {
    return kLanguages;
}
bool IsSupportLanguage(std::string_view code) {
    return std::ranges::count(kLanguages, code) > 0;
}
bool IsKoreaLanguage() {
    return PPManager::GetOptionLanguage() == "KO";
}
bool IsGDPRCountry() {
    return std::ranges::count(kConsentCountries, MyPluginManager::GetCountryCode()) > 0;
}

std::string GetCountryFlagSpriteName(const std::string& code) {
    // The length is tested first, so a longer name is refused even if the atlas has a sprite
    // called that.
    return code.size() == 2 && FindSprite(code) ? code : kWorldFlag;
}

std::string GetOpponentCountryFlagSpriteName(const std::string& code) {
    const std::string own = MyPluginManager::GetCountryCode();
    // The special cases must precede the general lookup, which would show each code's own flag. To
    // a player in CN these three codes appear as CN.
    if (own == "CN" && (code == "TW" || code == "HK" || code == "MO")) return own;
    // Only a player whose own code is IL sees this flag; others get the world flag.
    if (code == "IL" && own != code) return kWorldFlag;
    return GetCountryFlagSpriteName(code);
}

std::string GetMd5Sum(std::string_view text) {
    // Texts that differ only in characters outside ASCII share a digest: "é" and "ü" are both
    // hashed as "?".
    const std::string ascii = ToAscii(text);
    // Room for the largest digest OpenSSL makes. For MD5 it sets size to 16, so the result has 32
    // hex digits; "x2" keeps the leading zero, as in "0a" for 10.
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned size = 0;
    // EVP_Digest returns 0 on failure, for instance where the library is set up without MD5.
    // Throwing keeps an empty digest from being used.
    if (!EVP_Digest(ascii.data(), ascii.size(), digest, &size, EVP_md5(), nullptr)) throw Error("MD5 is not available");
    std::string hex;
    for (const unsigned char byte : std::span(digest, size)) hex += ToText(byte, "x2");
    return hex;
}

std::string MyEscapeURL(std::string_view text) {
    return UrlEscape(text);
}

std::string GetInquiryEmailBodyForKO() {
    return MailBody(kKoreanMail);
}
std::string GetInquiryEmailBodyForJA() {
    return MailBody(kJapaneseMail);
}
std::string GetInquiryEmailBodyForEN() {
    return MailBody(kEnglishMail);
}

void ComposeEmail() {
    const std::string language = PPManager::GetOptionLanguage();
    // Any language but KO and JA gets the English wording.
    const MailWording& wording = language == "KO" ? kKoreanMail : language == "JA" ? kJapaneseMail : kEnglishMail;
    // The subject is escaped here, while the body comes from MailBody already escaped. The address
    // goes in as the settings give it.
    MoveToUrl(Format("mailto:{0}?subject={1}&body={2}", platform::Current().settings.Text("links.support_mail"),
                     MyEscapeURL(wording.subject), MailBody(wording)));
}

}  // namespace velmora::MyUtils
