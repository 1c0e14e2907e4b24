// The yardstick for a windowed start: the least an SDL program does to open a window and
// present one frame, with the renderer SDL picks (as the game's window does). With
// `--hold MS` it keeps presenting frames for that long, so its resident memory can be read
// beside the game's. Exits 0 when the frame was presented.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
    long holdMs = 0;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--hold") == 0) holdMs = std::strtol(argv[i + 1], nullptr, 10);
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        std::fprintf(stderr, "bench_bare_window: %s\n", SDL_GetError());
        return 1;
    }
    int rc = 1;
    SDL_Window* w = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1024, 600,
                                     SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* r = w != nullptr ? SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (w != nullptr && r == nullptr) r = SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE);
    if (r != nullptr) {
        const Uint32 start = SDL_GetTicks();
        do {
            SDL_Event ev;
            while (SDL_PollEvent(&ev) != 0) {
            }
            SDL_SetRenderDrawColor(r, 255, 246, 236, 255);
            SDL_RenderClear(r);
            SDL_SetRenderDrawColor(r, 232, 93, 154, 255);
            const SDL_Rect box{412, 260, 200, 80};
            SDL_RenderFillRect(r, &box);
            SDL_RenderPresent(r);
            if (holdMs > 0) SDL_Delay(18);
        } while (static_cast<long>(SDL_GetTicks() - start) < holdMs);
        rc = 0;
        SDL_DestroyRenderer(r);
    }
    if (w != nullptr) SDL_DestroyWindow(w);
    if (rc != 0) std::fprintf(stderr, "bench_bare_window: %s\n", SDL_GetError());
    SDL_Quit();
    return rc;
}
