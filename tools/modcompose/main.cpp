// tamek2-modcompose SOURCE OUTPUT: composes the song source into a MOD file.
#include <fstream>
#include <iostream>
#include <sstream>

#include "compose.h"
#include "song_error.h"

int main(int argc, char** argv) {
    // A wrong argument count exits with 2, distinct from 1 for read, compose or write failures.
    if (argc != 3) {
        std::cerr << "usage: tamek2-modcompose SOURCE OUTPUT\n";
        return 2;
    }
    std::ifstream input(argv[1], std::ios::binary);
    if (!input) {
        std::cerr << argv[1] << ": cannot be read\n";
        return 1;
    }
    std::ostringstream text;
    text << input.rdbuf();
    try {
        const modcompose::ComposedModule module = modcompose::ComposeModule(text.str());
        // The output is opened only after composing succeeded, so a faulty source leaves an
        // existing output file untouched.
        std::ofstream output(argv[2], std::ios::binary | std::ios::trunc);
        output.write(reinterpret_cast<const char*>(module.bytes.data()),
                     static_cast<std::streamsize>(module.bytes.size()));
        // One check after writing catches both a failed open and a failed write.
        if (!output) {
            std::cerr << argv[2] << ": cannot be written\n";
            return 1;
        }
        // Play time is truncated to whole seconds: 125.7 s prints as 2 min 5 s.
        std::cout << argv[2] << ": " << module.song.channels << " channels, " << module.song.order.size()
                  << " positions, " << module.song.patterns.size() << " patterns (" << module.patternBytes
                  << " bytes), samples " << module.sampleBytes << " bytes, plays "
                  << static_cast<int>(module.playSeconds) / 60 << " min "
                  << static_cast<int>(module.playSeconds) % 60 << " s before it loops\n";
    } catch (const modcompose::SongError& error) {
        // Messages take the form SOURCE:LINE: message, with the line the SongError carries.
        std::cerr << argv[1] << ":" << error.line() << ": " << error.what() << "\n";
        return 1;
    }
    return 0;
}
