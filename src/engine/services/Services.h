// Device services the game asks for: opening a web address and showing an alert dialog. The window
// build uses SDL; headless runs and tests record the requests instead.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

class Services {
public:
    virtual ~Services() = default;
    // Opens a web address in the browser; false when nothing could be asked to open it.
    virtual bool OpenURL(const std::string& url) = 0;
    // Shows a dialog with up to three buttons; `onAnswer` receives the pressed button's text on the
    // main thread.
    virtual void ShowAlert(const std::string& title, const std::string& message,
                           const std::vector<std::string>& buttons,
                           std::function<void(const std::string&)> onAnswer) = 0;
    // The look of the alert dialogs (a theme number of the dialog plug-in; 0 is the default look).
    int alertTheme = 0;
};

// Records every request and answers alerts with their first button (headless runs and tests).
class RecordingServices : public Services {
public:
    bool OpenURL(const std::string& url) override {
        openedUrls.push_back(url);
        return true;
    }
    void ShowAlert(const std::string& title, const std::string&, const std::vector<std::string>& buttons,
                   std::function<void(const std::string&)> onAnswer) override {
        alerts.push_back(title);
        if (onAnswer) onAnswer(buttons.empty() ? std::string() : buttons.front());
    }
    std::vector<std::string> openedUrls;
    std::vector<std::string> alerts;
};

}  // namespace engine
