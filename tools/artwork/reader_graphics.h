// The reader's title strip and logo, turned into the planar bytes the program stores.
#pragma once
#include <cstdint>
#include <filesystem>
#include <vector>

namespace artwork {

constexpr int kReaderPictureWidth = 360;
constexpr int kWindowHeaderHeight = 25;
constexpr int kLogoHeight = 46;
constexpr int kTextWidth = 320;
constexpr int kHighestReaderColour = 21;

// The WindowHeader's planes, then the Logo's; throws InputError when a picture breaks the format.
std::vector<uint8_t> ConvertReaderGraphics(const std::filesystem::path& headerFile,
                                           const std::filesystem::path& logoFile);

}  // namespace artwork
