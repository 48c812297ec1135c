/*
 * Parses the source, synthesizes each declared sample into the slot its number names, writes the
 * module, and gathers size and play-time figures. Slots that no sample names stay default
 * SampleData and are written empty.
 */
#include "compose.h"

#include "mod_writer.h"
#include "sample_data.h"
#include "song_parser.h"
#include "song_timing.h"

namespace modcompose {

ComposedModule ComposeModule(std::string_view source) {
    ComposedModule module;
    module.song = ParseSong(source);
    std::vector<SampleData> samples(kMaxSamples);
    for (const SampleSpec& spec : module.song.samples) {
        samples[spec.number - 1] = SynthesizeSample(spec);
        module.sampleBytes += samples[spec.number - 1].bytes.size();
    }
    module.bytes = WriteModule(module.song, samples);
    module.patternBytes = module.song.patterns.size() * kRowsPerPattern * 4 * module.song.channels;
    module.playSeconds = PlaySeconds(module.song);
    return module;
}

}  // namespace modcompose
