// The window: shows the VGA's frames as a 4:3 picture, scaled up in whole pixels and then smoothly to
// the window, so that pixels stay sharp at any size; Alt+Enter switches full screen.
#pragma once
#include <SDL.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "pc/vga/vga_scanout.h"

namespace host {

class LiveWindow {
  public:
    // False with a message when SDL cannot make the window.
    bool open(int scale, bool fullscreen, std::string& error);
    // Presents the image; one equal to the picture on screen is skipped until the window needs
    // drawing again (exposed, resized, full screen switched).
    void show(const pc::DisplayImage& image);
    void invalidate() { shownPixels_.clear(); }
    void toggleFullscreen();
    ~LiveWindow();

  private:
    bool prepareTextures(int imageWidth, int imageHeight, const SDL_Rect& viewport);
    bool isOnScreen(const pc::DisplayImage& image) const;

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* source_ = nullptr;        // the image, one texel a pixel
    SDL_Texture* intermediate_ = nullptr;  // the image scaled up in whole pixels
    int sourceWidth_ = 0, sourceHeight_ = 0, intermediateWidth_ = 0, intermediateHeight_ = 0;
    std::vector<uint32_t> pixels_;
    std::vector<uint8_t> shownPixels_;  // the picture on screen, empty when it must be drawn again
    std::array<uint8_t, 768> shownDac_{};
    int shownWidth_ = 0;
};

}  // namespace host
