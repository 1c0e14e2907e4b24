// The yardstick for cold start: the least an SDL program does to show a frame on the same
// software renderer the engine's offscreen canvas uses. Exits 0 when the frame was drawn.
#include <SDL.h>

#include <cstdio>

int main(int /*argc*/, char** /*argv*/) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "bench_bare_sdl: %s\n", SDL_GetError());
        return 1;
    }
    int rc = 1;
    if (SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1024, 600, 32, SDL_PIXELFORMAT_RGBA32)) {
        if (SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface)) {
            SDL_SetRenderDrawColor(r, 255, 246, 236, 255);
            SDL_RenderClear(r);
            SDL_SetRenderDrawColor(r, 232, 93, 154, 255);
            const SDL_Rect box{412, 260, 200, 80};
            SDL_RenderFillRect(r, &box);
            SDL_RenderPresent(r);
            SDL_RenderFlush(r);
            rc = 0;
            SDL_DestroyRenderer(r);
        }
        SDL_FreeSurface(surface);
    }
    if (rc != 0) std::fprintf(stderr, "bench_bare_sdl: %s\n", SDL_GetError());
    SDL_Quit();
    return rc;
}
