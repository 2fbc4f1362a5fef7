/*
 * Opens the SDL window at a size that suits the display and runs the application's main loop in
 * it. Each pass hands every waiting event first to the window's own handling and then to the input
 * bridge, runs the updates that are due, draws, presents, and sleeps until the pacer's next
 * deadline. While the window is minimised or hidden the application is paused, and the loop only
 * waits for events. Full screen is left to SDL where that works, and otherwise imitated by
 * stretching a borderless window over the display.
 */
#include "engine/platform/window.h"

#include <SDL.h>
#include <malloc.h>

#include <thread>
#include <utility>

#include "engine/application.h"
#include "engine/graphics/atlas.h"
#include "engine/graphics/renderer.h"
#include "engine/platform/frame_pacer.h"
#include "engine/platform/input_bridge.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input.h"

namespace engine {
namespace {

/// The heights at which the window likes to open; at the first two the art is shown texel for pixel.
constexpr int kPreferredHeights[] = {1920, 960};
// Taken off the usable height, which leaves out taskbars and docks but not the window's own title
// bar.
constexpr int kTitleBarRoom = 48;
constexpr int kSmallestHeight = 480;
// 256 KiB. Blocks at or above this size get a mapping of their own, which returns to the system
// when they are freed.
constexpr int kLargeBlockBytes = 256 << 10;
constexpr int kIdleWaitMilliseconds = 500;

int width_for(int height) {
    return static_cast<int>(std::lround(height * kCanvasSize.x / kCanvasSize.y));
}

// Picks the tallest preferred height that fits, unless the room is at least a quarter larger
// again. With a room of 1032, 960 fits and 1032 is below 1200, so 960 is chosen; with 1400 neither
// height qualifies, and rounding down to a multiple of 16 gives 1392.
int opening_height() {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return kPreferredHeights[1];
    // The usable width is turned into the height it allows at the canvas's proportions, so the
    // smaller of the two limits decides.
    const int room = std::min(usable.h - kTitleBarRoom, static_cast<int>(usable.w * kCanvasSize.y / kCanvasSize.x));
    for (const int height : kPreferredHeights) {
        if (height <= room && room < height * 5 / 4) return height;
    }
    // A multiple of 16 has a width that is whole.
    return std::max(room / 16 * 16, kSmallestHeight);
}

SDL_Window* create_window(const std::string& title, bool fullscreen) {
    const int height = opening_height();
    const Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    // Asking for OpenGL now spares the renderer from making the window a second time.
    for (const Uint32 drawing : {Uint32{SDL_WINDOW_OPENGL}, Uint32{0}}) {
        SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                              width_for(height), height, flags | drawing);
        // A failure with the OpenGL flag leads to a second try without it; only when both fail is
        // the error thrown.
        if (!window) continue;
        SDL_SetWindowMinimumSize(window, width_for(kSmallestHeight), kSmallestHeight);
        return window;
    }
    throw FatalError(fmt::format("cannot open a window: {}", SDL_GetError()));
}

}  // namespace

// The window is declared before the device, so it exists when the renderer is made and outlives it
// on destruction.
Window::Window(const std::string& title, bool fullscreen)
    : window_(create_window(title, fullscreen), SDL_DestroyWindow), device_(*window_) {
    // Left to itself the allocator raises this limit at the first freed picture, and never gives such memory back.
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
}

void Window::set_icon(Sprite icon) {
    if (!icon) return;
    Bitmap page = load_png(app().state<Atlas>().pages()[icon.data()->page].back());
    const Vec2 page_size(page.width, page.height);
    // Rounded because a product such as 63.9999 would otherwise be cut to 63 and shift the icon by
    // a texel.
    const glm::ivec2 corner = glm::round(icon.data()->uv.min * page_size);
    const glm::ivec2 size = icon.data()->uv.size() * page_size;
    // The surface borrows the page's pixels instead of copying them, so the page must outlive it.
    // The pitch is that of the whole page, since the icon's rows lie a full page width apart.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(&page.at(corner.x, corner.y), size.x, size.y, 32,
                                                              page.width * sizeof(Rgba), SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window_.get(), surface);
    SDL_FreeSurface(surface);
}

void Window::run(Application& application) {
    using SteadyClock = std::chrono::steady_clock;
    Renderer renderer(device_);
    InputBridge bridge(*window_, input());
    SDL_ShowWindow(window_.get());

    FramePacer pacer(SteadyClock::now());
    bool has_drawn = false;
    while (!application.quit_requested()) {
        // With a null pointer the event stays in the queue for the polling loop below. The timeout
        // lets the quit request be checked even when no event comes.
        if (minimised_) SDL_WaitEventTimeout(nullptr, kIdleWaitMilliseconds);
        for (SDL_Event event; SDL_PollEvent(&event);) {
            handle(event, application);
            bridge.handle(event);
        }
        if (minimised_) continue;

        // Done before the updates, so that they already work with the canvas for the present
        // window size.
        Canvas::fit_to(device_.target_size());
        // One pass may run several updates or none, depending on how much time has gone by.
        for (int due = pacer.take_due(SteadyClock::now()); due > 0; --due) application.update();
        bridge.follow_text_focus();
        renderer.draw_frame(device_.target_size());
        device_.present();
        if (!std::exchange(has_drawn, true))
            log::info("First frame drawn with {} on {}", device_.name(), SDL_GetCurrentVideoDriver());
        std::this_thread::sleep_until(pacer.next_due());
    }
}

void Window::handle(const SDL_Event& event, Application& application) {
    // This only files the request: the current pass still finishes before the loop's condition
    // sees it.
    if (event.type == SDL_QUIT) application.request_quit();
    // Key repeats are ignored, or holding F11 would flip the mode over and over.
    if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11 && !event.key.repeat) toggle_fullscreen();
    if (event.type != SDL_WINDOWEVENT) return;

    switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            return set_minimised(true, application);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            return set_minimised(false, application);
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            return application.set_focused(true);
        case SDL_WINDOWEVENT_FOCUS_LOST:
            return application.set_focused(false);
    }
}

void Window::set_minimised(bool minimised, Application& application) {
    // Hiding and minimising may both be reported for one change; only a real change of state
    // reaches the application.
    if (std::exchange(minimised_, minimised) != minimised) application.set_paused(minimised);
}

void Window::toggle_fullscreen() {
    SDL_Window* window = window_.get();
    // A stored placement means the window covers the display by hand. Taking it out also clears
    // it, so the next press starts afresh.
    if (const std::optional<Placement> before = std::exchange(covering_from_, std::nullopt)) {
        SDL_SetWindowBordered(window, SDL_TRUE);
        SDL_SetWindowSize(window, before->width, before->height);
        SDL_SetWindowPosition(window, before->x, before->y);
        return;
    }
    const bool is_fullscreen = SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN;
    SDL_Rect display;
    // The order matters: the display's bounds are asked for only when the window is neither in
    // full screen nor framed, and if they cannot be had SDL's own full screen is used after all.
    if (is_fullscreen || is_framed() || SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window), &display) != 0) {
        SDL_SetWindowFullscreen(window, is_fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
        return;
    }
    // With no window manager the request for full screen goes unanswered, while SDL takes the window to be as large
    // as the display and draws for that size. The window is made to cover the display by hand instead.
    Placement& before = covering_from_.emplace();
    // Position and size are noted before the border goes and the window moves, as these are the
    // values restored later.
    SDL_GetWindowPosition(window, &before.x, &before.y);
    SDL_GetWindowSize(window, &before.width, &before.height);
    SDL_SetWindowBordered(window, SDL_FALSE);
    SDL_SetWindowPosition(window, display.x, display.y);
    SDL_SetWindowSize(window, display.w, display.h);
}

bool Window::is_framed() const {
    int top = 0, left = 0, bottom = 0, right = 0;
    // A failed query and four borders of zero both count as unframed.
    return SDL_GetWindowBordersSize(window_.get(), &top, &left, &bottom, &right) == 0 &&
           top + left + bottom + right > 0;
}

}  // namespace engine
