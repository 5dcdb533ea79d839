/*
 * Opens addresses and shows alerts through two callables held by the object, which default to
 * SDL_OpenURL and ShowSdlMessageBox. An address must pass IsOpenableUrl before it reaches the
 * opener. An alert is cut to the button limit, shown, and the pressed index is turned back into
 * that button's text for the callback. Failures go to the log and come back as false or an empty
 * answer.
 */
#include "engine/sdl/SdlServices.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cctype>

#include "engine/core/Log.h"

namespace engine::sdl {

namespace {

// The schemes an address may have: the web's secure one, and the phone stores' links that the
// game's "more games" and rating links use.
constexpr std::array<std::string_view, 3> kOpenableSchemes = {"https", "market", "itms-apps"};

constexpr std::size_t kMaxButtons = 3;

std::string LowerCase(std::string_view text) {
    std::string out(text);
    // tolower is undefined for negative values, so each char goes through unsigned char first.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// The box through SDL_ShowMessageBox.
int ShowSdlMessageBox(const AlertBox& box, int* pressed) {
    std::vector<SDL_MessageBoxButtonData> buttons;
    for (std::size_t i = 0; i < box.buttons.size(); ++i) {
        SDL_MessageBoxButtonData b{};
        // The id is the button's index, which SDL writes to `pressed` and ShowAlert uses to find
        // the text.
        b.buttonid = static_cast<int>(i);
        b.text = box.buttons[i].c_str();
        if (i == 0) b.flags = SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT;
        buttons.push_back(b);
    }
    SDL_MessageBoxData data{};
    data.flags = SDL_MESSAGEBOX_INFORMATION;
    data.window = box.parent;
    data.title = box.title.c_str();
    data.message = box.message.c_str();
    data.numbuttons = static_cast<int>(buttons.size());
    data.buttons = buttons.empty() ? nullptr : buttons.data();
    return SDL_ShowMessageBox(&data, pressed);
}

// An address as a log line shows it: control characters as '?', so one address is one line.
std::string Printable(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (static_cast<unsigned char>(c) < ' ' || c == 0x7f) c = '?';
    return out;
}

}  // namespace

SdlServices::SdlServices(SDL_Window* parent)
    : SdlServices([](const char* url) { return SDL_OpenURL(url); }, ShowSdlMessageBox, parent) {}

SdlServices::SdlServices(UrlOpener opener, MessageBoxShower shower, SDL_Window* parent)
    : opener_(std::move(opener)), shower_(std::move(shower)), parent_(parent) {}

bool SdlServices::IsOpenableUrl(std::string_view url) {
    // Blanks and control characters have no place in an address (and would make a desktop opener
    // read it as something else).
    for (unsigned char c : url)
        if (c <= ' ' || c == 0x7f) return false;
    const std::size_t colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0) return false;
    const std::string scheme = LowerCase(url.substr(0, colon));
    if (std::find(kOpenableSchemes.begin(), kOpenableSchemes.end(), scheme) == kOpenableSchemes.end())
        return false;
    const std::string_view rest = url.substr(colon + 1);
    if (scheme == "https") {
        // A host after the two slashes.
        if (rest.size() < 3 || rest.substr(0, 2) != "//" || rest[2] == '/') return false;
    } else if (rest.empty()) {
        return false;
    }
    return true;
}

bool SdlServices::OpenURL(const std::string& url) {
    if (!IsOpenableUrl(url)) {
        // A refused address may hold line breaks, hence Printable; the log lines below print the
        // address as it is, since the check has ruled those out.
        Log("Services: refused to open \"" + Printable(url) +
            "\": only https: and store addresses are opened");
        return false;
    }
    if (opener_(url.c_str()) != 0) {
        Log("Services: could not open " + url + ": " + SDL_GetError());
        return false;
    }
    Log("Services: asked the desktop to open " + url);
    return true;
}

void SdlServices::ShowAlert(const std::string& title, const std::string& message,
                            const std::vector<std::string>& buttons,
                            std::function<void(const std::string&)> onAnswer) {
    if (buttons.size() > kMaxButtons)
        Log("Services: the alert \"" + title + "\" has " + std::to_string(buttons.size()) +
            " buttons; only the first three are shown");
    AlertBox box{title, message, {}, parent_};
    for (std::size_t i = 0; i < buttons.size() && i < kMaxButtons; ++i)
        box.buttons.push_back(buttons[i]);

    // Stays -1 if the shower sets nothing, which counts as no button.
    int pressed = -1;
    std::string answer;
    if (shower_(box, &pressed) < 0) {
        Log("Services: the alert \"" + title + "\" could not be shown: " + SDL_GetError());
    } else if (pressed >= 0 && static_cast<std::size_t>(pressed) < box.buttons.size()) {
        // The box holds the first buttons in their given order, so its index fits `buttons` too.
        answer = buttons[static_cast<std::size_t>(pressed)];
    }
    // Runs before ShowAlert returns; an empty function is allowed.
    if (onAnswer) onAnswer(answer);
}

}  // namespace engine::sdl
