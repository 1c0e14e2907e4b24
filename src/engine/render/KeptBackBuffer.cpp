#include "engine/render/KeptBackBuffer.hpp"

#include <cstdlib>
#include <cstring>
#include <string_view>

namespace eng {

namespace {
constexpr int kGlxScreen = 0x800C;  // glXQueryContext's attribute for the context's screen

bool hasWord(const char* list, std::string_view word) {
    if (list == nullptr) return false;
    const std::string_view all(list);
    for (std::size_t at = all.find(word); at != std::string_view::npos; at = all.find(word, at + 1)) {
        const bool starts = at == 0 || all[at - 1] == ' ';
        const std::size_t end = at + word.size();
        if (starts && (end == all.size() || all[end] == ' ')) return true;
    }
    return false;
}
}  // namespace

std::unique_ptr<KeptBackBuffer> KeptBackBuffer::find(SDL_Renderer* renderer) {
    // A setting for measuring the kept texture against this, or for a driver that gets the
    // copy wrong.
    if (const char* setting = std::getenv("BOUTIQUE_KEEP_BACK_BUFFER"); setting != nullptr && std::strcmp(setting, "0") == 0)
        return nullptr;
    SDL_RendererInfo info;
    if (renderer == nullptr || SDL_GetRendererInfo(renderer, &info) != 0 || info.name == nullptr ||
        std::strcmp(info.name, "opengl") != 0)
        return nullptr;
    // GLX only exists on X11, and there SDL may have been told to make EGL contexts; the GLX
    // calls below are only looked up (and made) once neither is in doubt.
    const char* video = SDL_GetCurrentVideoDriver();
    if (video == nullptr || std::strcmp(video, "x11") != 0 || SDL_GetHintBoolean(SDL_HINT_VIDEO_X11_FORCE_EGL, SDL_FALSE))
        return nullptr;
    using CurrentContext = void* (*)();
    using QueryContext = int (*)(Display*, void*, int, int*);
    using QueryExtensions = const char* (*)(Display*, int);
    auto currentContext = reinterpret_cast<CurrentContext>(SDL_GL_GetProcAddress("glXGetCurrentContext"));
    auto queryContext = reinterpret_cast<QueryContext>(SDL_GL_GetProcAddress("glXQueryContext"));
    auto queryExtensions = reinterpret_cast<QueryExtensions>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
    auto out = std::make_unique<KeptBackBuffer>();
    out->copy_ = reinterpret_cast<CopySubBuffer>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
    out->display_ = reinterpret_cast<CurrentDisplay>(SDL_GL_GetProcAddress("glXGetCurrentDisplay"));
    out->drawable_ = reinterpret_cast<CurrentDrawable>(SDL_GL_GetProcAddress("glXGetCurrentDrawable"));
    if (currentContext == nullptr || queryContext == nullptr || queryExtensions == nullptr || out->copy_ == nullptr ||
        out->display_ == nullptr || out->drawable_ == nullptr)
        return nullptr;
    // The renderer's own context, current on this thread, is a GLX one.
    void* context = SDL_GL_GetCurrentContext();
    if (context == nullptr || currentContext() != context) return nullptr;
    Display* display = out->display_();
    int screen = 0;
    if (display == nullptr || out->drawable_() == 0 || queryContext(display, context, kGlxScreen, &screen) != 0)
        return nullptr;
    if (!hasWord(queryExtensions(display, screen), "GLX_MESA_copy_sub_buffer")) return nullptr;
    return out;
}

bool KeptBackBuffer::show(SDL_Renderer* renderer, const std::vector<SDL_Rect>& rects, int outputHeight) const {
    // SDL may still hold the frame's last calls; the copy flushes GL, not SDL.
    SDL_RenderFlush(renderer);
    Display* display = display_();
    const unsigned long drawable = drawable_();
    if (display == nullptr || drawable == 0) return false;
    // GLX counts rows from the bottom.
    for (const SDL_Rect& r : rects) copy_(display, drawable, r.x, outputHeight - r.y - r.h, r.w, r.h);
    return true;
}

}  // namespace eng
