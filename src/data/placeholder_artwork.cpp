// Placeholder: blank artwork until the generated pictures and fonts exist.
#include "data/intro_data.h"
#include "data/reader_font.h"
#include "data/reader_graphics.h"

const std::array<uint8_t, 16384> StoredReaderFont{};
const std::array<uint8_t, kReaderGraphicsBytes> ReaderGraphics{};
const std::array<uint8_t, kIntroDataBytes> IntroData{};
const std::array<char, kIntroTextBytes> IntroText{};
