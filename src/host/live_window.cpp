/*
 * Draws each VGA frame in three steps: the pixels go into a source texture one texel each, that is
 * copied with nearest sampling into a target a whole multiple larger, and that target is drawn
 * smoothly into the centred 4:3 viewport. Textures are remade only when the image or viewport size
 * changes, and a frame equal to the one on screen is skipped until invalidate clears the record of
 * it.
 */
#include "host/live_window.h"

#include <algorithm>

#include "host/picture.h"

namespace host {
namespace {

constexpr int kBaseWidth = 640;
constexpr int kBaseHeight = 480;

int ChooseScale() {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return 1;
    // Ninety percent of the usable area in whole multiples of 640 x 480, held to 1 or 2: a 1920 x
    // 1040 area gives min(1728 / 640, 936 / 480) = min(2, 1) = 1.
    const int fits = std::min(usable.w * 9 / 10 / kBaseWidth, usable.h * 9 / 10 / kBaseHeight);
    return std::clamp(fits, 1, 2);
}

SDL_Rect FourByThree(int width, int height) {
    // The largest 4:3 box inside the output, centred: 1920 x 1080 gives w = min(1920, 1440) =
    // 1440, h = 1080, x = 240, y = 0.
    const int w = std::min(width, height * 4 / 3);
    const int h = w * 3 / 4;
    return {(width - w) / 2, (height - h) / 2, w, h};
}

}  // namespace

bool LiveWindow::open(int scale, bool fullscreen, std::string& error) {
    if (scale == 0) scale = ChooseScale();
    const Uint32 flags = SDL_WINDOW_RESIZABLE | (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    window_ = SDL_CreateWindow("tamek2", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kBaseWidth * scale,
                               kBaseHeight * scale, flags);
    if (window_) renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (!renderer_) error = std::string("cannot open the window: ") + SDL_GetError();
    return renderer_ != nullptr;
}

LiveWindow::~LiveWindow() {
    if (intermediate_) SDL_DestroyTexture(intermediate_);
    if (source_) SDL_DestroyTexture(source_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
}

void LiveWindow::toggleFullscreen() {
    const bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    invalidate();
}

bool LiveWindow::isOnScreen(const pc::DisplayImage& image) const {
    // A frame whose palette changed within it never counts as already on screen.
    return image.width == shownWidth_ && image.earlierDacs.empty() && image.pixels == shownPixels_ &&
           image.dac == shownDac_;
}

bool LiveWindow::prepareTextures(int imageWidth, int imageHeight, const SDL_Rect& viewport) {
    if (!source_ || imageWidth != sourceWidth_ || imageHeight != sourceHeight_) {
        if (source_) SDL_DestroyTexture(source_);
        source_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                    imageWidth, imageHeight);
        if (!source_) return false;
        SDL_SetTextureScaleMode(source_, SDL_ScaleModeNearest);
        sourceWidth_ = imageWidth;
        sourceHeight_ = imageHeight;
    }
    // Rounds the viewport up to whole multiples of the image: a 320 x 200 image in a 1440 x 1080
    // viewport gives 5 and 6, so 1600 x 1200, which the final draw scales down linearly.
    const int width = imageWidth * std::max(1, (viewport.w + imageWidth - 1) / imageWidth);
    const int height = imageHeight * std::max(1, (viewport.h + imageHeight - 1) / imageHeight);
    // Without render-target support no intermediate is made, and show draws the source texture
    // directly.
    if (SDL_RenderTargetSupported(renderer_) &&
        (width != intermediateWidth_ || height != intermediateHeight_)) {
        if (intermediate_) SDL_DestroyTexture(intermediate_);
        intermediate_ =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
        if (intermediate_) SDL_SetTextureScaleMode(intermediate_, SDL_ScaleModeLinear);
        intermediateWidth_ = width;
        intermediateHeight_ = height;
    }
    return true;
}

void LiveWindow::show(const pc::DisplayImage& image) {
    if (isOnScreen(image)) return;
    int outputWidth = 0, outputHeight = 0;
    SDL_GetRendererOutputSize(renderer_, &outputWidth, &outputHeight);
    const SDL_Rect viewport = FourByThree(outputWidth, outputHeight);
    // A zero-sized image, or a source texture that cannot be made, leaves the last picture in
    // place.
    if (image.width == 0 || image.height == 0 || !prepareTextures(image.width, image.height, viewport))
        return;
    ConvertToArgb(image, pixels_);
    SDL_UpdateTexture(source_, nullptr, pixels_.data(), image.width * 4);
    SDL_Texture* scaled = source_;
    // If the intermediate is missing or cannot be made the target, the source is drawn straight to
    // the viewport, still with nearest sampling.
    if (intermediate_ && SDL_SetRenderTarget(renderer_, intermediate_) == 0) {
        SDL_RenderCopy(renderer_, source_, nullptr, nullptr);
        SDL_SetRenderTarget(renderer_, nullptr);
        scaled = intermediate_;
    }
    // The bars around the 4:3 viewport are cleared to black on every draw.
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, scaled, nullptr, &viewport);
    SDL_RenderPresent(renderer_);
    shownPixels_ = image.pixels;
    shownDac_ = image.dac;
    shownWidth_ = image.width;
    if (!image.earlierDacs.empty()) invalidate();  // colours changed within the frame: compared no further
}

}  // namespace host
