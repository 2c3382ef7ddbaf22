// The smallest SDL2 program with the window the triangle solver opens, for measuring the
// solver beside it: one clear, then it waits for events and clears again on exposure.
// Given "full", it asks for full screen as the solver does; given "stretch", it also
// stretches one 640 x 400 streaming texture over the screen, as the old presenter did.
//   minimal_window [full|stretch]
#include <SDL.h>
#include <cstring>
int main(int argc, char** argv) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        return 1;
    SDL_Window* window = SDL_CreateWindow("Untitled", SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, 640, 400, SDL_WINDOW_SHOWN);
    const bool stretch = argc > 1 && std::strcmp(argv[1], "stretch") == 0;
    if (stretch || (argc > 1 && std::strcmp(argv[1], "full") == 0))
        SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    SDL_RenderClear(renderer);
    if (stretch) {
        static Uint32 pixels[640 * 400];
        SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888,
                                                 SDL_TEXTUREACCESS_STREAMING, 640, 400);
        // A few frames, as the program shows while its screen is drawn: the driver's
        // buffers of the screen's size are all in use then.
        for (int frame = 0; frame < 4; ++frame) {
            SDL_UpdateTexture(texture, nullptr, pixels, 640 * 4);
            SDL_RenderCopy(renderer, texture, nullptr, nullptr);
            SDL_RenderPresent(renderer);
        }
    }
    SDL_RenderPresent(renderer);
    for (SDL_Event event; SDL_WaitEvent(&event) && event.type != SDL_QUIT;)
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED) {
            SDL_RenderClear(renderer);
            SDL_RenderPresent(renderer);
        }
    SDL_Quit();
}
