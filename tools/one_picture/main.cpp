// Shows one full-window texture 60 times a second, with the renderer the game asks for, until the
// window is closed or the given seconds have passed. What it costs is what presenting a frame
// costs here, whatever the game draws.
//
//   one_picture [--size WxH] [--seconds S]
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Options {
    int width = 1280;
    int height = 720;
    // Negative means no time limit, so only closing the window ends the run; 0 ends it after the
    // first frame.
    double seconds = -1;
};

// Writes into out as it reads, so after a false return out may be partly changed. An option that
// comes last without its value falls through to the final else and is refused like an unknown one.
bool Parse(int argc, char** argv, Options& out) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--size" && i + 1 < argc) {
            if (std::sscanf(argv[++i], "%dx%d", &out.width, &out.height) != 2 || out.width < 1 || out.height < 1)
                return false;
        } else if (a == "--seconds" && i + 1 < argc) {
            out.seconds = std::atof(argv[++i]);
        } else {
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    if (!Parse(argc, argv, options)) {
        std::fprintf(stderr, "usage: one_picture [--size WxH] [--seconds S]\n");
        return 2;
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "one_picture: cannot start SDL video: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("one_picture", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                          options.height, SDL_WINDOW_RESIZABLE);
    SDL_Renderer* renderer =
        window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC) : nullptr;
    // The fallback asks for no vsync, so the deadline in the loop is then what holds the pace.
    if (window && !renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    // Also catches a failed window, since renderer stays null without one.
    if (!renderer) {
        std::fprintf(stderr, "one_picture: no window or renderer: %s\n", SDL_GetError());
        SDL_Quit();
        return 1;
    }
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    // A gradient, so that nothing in the path can take the picture for one colour.
    std::vector<Uint32> pixels(static_cast<size_t>(w) * static_cast<size_t>(h));
    // Red grows with x and green with y, over constant blue and full alpha. At 1280x720, pixel
    // (640, 360) gets 640 * 255 / 1280 = 127 in both.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            pixels[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)] =
                0xFF000000u | static_cast<Uint32>(x * 255 / w) << 16 | static_cast<Uint32>(y * 255 / h) << 8 | 0x60u;
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
    SDL_UpdateTexture(texture, nullptr, pixels.data(), w * 4);

    const Uint64 frequency = SDL_GetPerformanceFrequency();
    const Uint64 start = SDL_GetPerformanceCounter();
    Uint64 deadline = start;
    bool isOpen = true;
    while (isOpen) {
        SDL_Event e;
        while (SDL_PollEvent(&e))
            if (e.type == SDL_QUIT) isOpen = false;
        SDL_RenderCopy(renderer, texture, nullptr, nullptr);
        SDL_RenderPresent(renderer);
        // Steps from the previous deadline, not from now, so that the delay's rounding to whole
        // milliseconds doesn't add up over frames.
        deadline += frequency / 60;
        Uint64 now = SDL_GetPerformanceCounter();
        // The comparison must come first: the counters are unsigned, and a late frame would wrap
        // the subtraction into a huge delay.
        if (now < deadline) SDL_Delay(static_cast<Uint32>((deadline - now) * 1000 / frequency));
        // More than one frame behind, the schedule restarts from now; otherwise the loop would run
        // without delays until it had caught up.
        if (now > deadline + frequency / 60) deadline = now;
        if (options.seconds >= 0 && static_cast<double>(now - start) / static_cast<double>(frequency) > options.seconds)
            isOpen = false;
    }
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
