#pragma once
#include <SDL.h>

#include "engine/app/Platform.hpp"

namespace eng {

// The platform requests carried out on a desktop window.
class SdlPlatform : public Platform {
public:
    explicit SdlPlatform(SDL_Window* window) : window_(window) {}
    bool raiseWindow() override {
        if (window_ == nullptr) return false;
        SDL_RaiseWindow(window_);
        return true;
    }

protected:
    void applyPointer(bool shown) override { SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE); }
    void applyOpenUrl(const std::string& url) override {
        // Only pages on the web: a link from anywhere else could start a local program.
        if (url.rfind("https://", 0) == 0) SDL_OpenURL(url.c_str());
    }

private:
    SDL_Window* window_;
};

}  // namespace eng
