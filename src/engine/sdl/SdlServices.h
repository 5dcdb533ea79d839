// The window build's device services on SDL: a web address opens in the desktop's browser (or the
// store application a store link names), an alert is an SDL message box.
//
// Only https: addresses and the store schemes the game's links use are opened; file:, javascript:
// and every other scheme are refused with a log line, as is an address with blanks or control
// characters in it. What opens an address and what shows a box are SDL's own functions unless a
// test hands in others.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/Services.h"

struct SDL_Window;

namespace engine::sdl {

// What an alert's message box shows: the first button is the one Return presses.
struct AlertBox {
    std::string title, message;
    std::vector<std::string> buttons;  // at most three
    SDL_Window* parent = nullptr;
};

class SdlServices : public Services {
public:
    // SDL_OpenURL's and SDL_ShowMessageBox's contracts: 0 for done, negative for failed; the box
    // also gives the index of the pressed button (-1: closed without one).
    using UrlOpener = std::function<int(const char* url)>;
    using MessageBoxShower = std::function<int(const AlertBox& box, int* pressed)>;

    // `parent` is the window an alert belongs to (none: an alert of its own).
    explicit SdlServices(SDL_Window* parent = nullptr);
    SdlServices(UrlOpener opener, MessageBoxShower shower, SDL_Window* parent = nullptr);

    // False for a refused address, and when SDL says it could not ask the desktop to open it (SDL
    // cannot tell whether a browser then really opened).
    bool OpenURL(const std::string& url) override;
    // Up to three buttons (more are dropped, with a log line); the pressed button's text goes to
    // onAnswer. A box that cannot be shown, or one closed without a button, answers "" (no button).
    void ShowAlert(const std::string& title, const std::string& message,
                   const std::vector<std::string>& buttons,
                   std::function<void(const std::string&)> onAnswer) override;

    // Whether an address may be opened: https: with a host, or one of the store schemes.
    static bool IsOpenableUrl(std::string_view url);

private:
    UrlOpener opener_;
    MessageBoxShower shower_;
    SDL_Window* parent_;
};

}  // namespace engine::sdl
