/*
 * Opens addresses, copies text, and passes incoming app links to the game. Receive parses a link
 * and queues it whether or not a handler is set; Poll later posts one link per call to the answer
 * queue, so links that come early wait for their handler.
 */
#include "platform/desktop/desktop_links.h"

#include <SDL_clipboard.h>
#include <SDL_error.h>
#include <SDL_misc.h>
#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "engine/base/strings.h"

namespace velmora::platform {
namespace {

// Addresses can come from downloaded lists, and the desktop would just as readily run a file.
bool MayOpen(const std::string& url) {
    const std::string lower = ToLower(url);
    for (const char* scheme : {"https://", "http://", "mailto:", "market://"}) {
        if (lower.starts_with(scheme)) return true;
    }
    return false;
}

}  // namespace

void DesktopLinks::Open(const std::string& url) {
    // Checked before the headless branch, so a refused address is not recorded either.
    if (!MayOpen(url)) {
        fmt::print(stderr, "not opening \"{}\": it is no web, mail or store address\n", url);
    } else if (_headless) {
        _standIn.Record("links.jsonl", {{"open", url}});
    } else if (SDL_OpenURL(url.c_str()) != 0) {
        fmt::print(stderr, "could not open {}: {}\n", url, SDL_GetError());
    }
}

void DesktopLinks::CopyToClipboard(const std::string& text) {
    if (_headless) {
        _standIn.Record("links.jsonl", {{"copy", text}});
    } else if (SDL_SetClipboardText(text.c_str()) != 0) {
        fmt::print(stderr, "could not copy to the clipboard: {}\n", SDL_GetError());
    }
}

void DesktopLinks::Receive(const std::string& url) {
    AppLink& link = _waiting.emplace_back(AppLink{.url = url});
    // The fragment is cut off first, so that a question mark inside it does not start a query.
    const std::string address = url.substr(0, url.find('#'));
    const auto question = address.find('?');
    if (question == std::string::npos) return;
    for (const std::string& field : Split(address.substr(question + 1), '&')) {
        const auto equals = field.find('=');
        // Unescaping comes after the splitting, so an escaped %26 or %3D stays part of its name or
        // value. "a=1&b" gives "a" the value "1" and "b" an empty one.
        link.query.emplace(UrlUnescape(field.substr(0, equals)),
                           equals == std::string::npos ? "" : UrlUnescape(field.substr(equals + 1)));
    }
}

void DesktopLinks::Poll() {
    if (!_handler || _waiting.empty()) return;
    // Post keeps a copy of the link, which is why it can be popped right away.
    _standIn.answers.Post(_handler, _waiting.front());
    _waiting.pop_front();
}

}  // namespace velmora::platform
