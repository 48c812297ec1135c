// Loading a MOD module: header and song, the patterns into one memory block, the samples into the
// card's memory, and the channels' pan positions.
#include <algorithm>
#include <array>
#include <string_view>

#include "music/gf1_ports.h"
#include "music/module_reader.h"
#include "music/music_control.h"
#include "music/player_state.h"
#include "pc/platform.h"

namespace gf1 = pc::gf1;

namespace {

constexpr uint16_t kSignedHeaderBytes = 1084;
constexpr uint16_t kUnsignedHeaderBytes = 600;
constexpr uint16_t kSignatureOffset = 1080;
constexpr uint16_t kSignedSongOffset = 950;  // song length, restart byte, then the order list
constexpr uint16_t kUnsignedSongOffset = 470;
constexpr uint16_t kSignedSamples = 31;
constexpr uint16_t kUnsignedSamples = 15;
constexpr uint16_t kSampleHeadersOffset = 20;
constexpr uint16_t kSampleHeaderBytes = 30;
constexpr uint16_t kDefaultChannels = 4;
constexpr uint16_t kDefaultMasterVolume = 64;

constexpr uint32_t kPieceBytes = 65536;
constexpr uint16_t kScratchParagraphs = 65536 / 16;
constexpr uint16_t kLongestEmptySample = 2;     // in words
constexpr uint32_t kLongestKeptSample = 65534;  // bytes: a byte count must fit 16 bits
constexpr uint32_t kCardMemoryBytes = 1u << 20;

struct Signature {
    std::string_view text;
    uint16_t channelCount;
    uint16_t masterVolume;
};

constexpr std::array<Signature, 5> SignatureList{{
    {"M.K.", 4, 64},
    {"FLT4", 4, 64},
    {"6CHN", 6, 48},
    {"8CHN", 8, 32},
    {"OCTA", 8, 32},
}};

// Pan positions of the voices, one row per channel count (4, 6, 8), rows 16 bytes apart.
constexpr std::array<std::array<uint8_t, 16>, 3> PanTable{{
    {6, 9, 9, 6},
    {6, 6, 9, 9, 9, 6},
    {6, 6, 9, 9, 9, 9, 6, 6},
}};

uint16_t BigEndian16(const uint8_t* bytes) {
    return static_cast<uint16_t>(bytes[0] << 8 | bytes[1]);
}

const Signature* FindSignature() {
    const auto* bytes = reinterpret_cast<const char*>(&PlayerState.headerBuffer[kSignatureOffset]);
    const std::string_view found(bytes, 4);
    for (const Signature& signature : SignatureList) {
        if (signature.text == found) return &signature;
    }
    return nullptr;
}

// Reads the header; returns the number of sample slots.
uint16_t ReadHeader(ModuleReader& reader) {
    PlayerRecord& player = PlayerState;
    StoreMasterVolume(kDefaultMasterVolume);
    reader.read(player.headerBuffer.data(), kSignedHeaderBytes);
    player.channelCount = kDefaultChannels;
    uint16_t songOffset = kSignedSongOffset;
    uint16_t samples = kSignedSamples;
    if (const Signature* signature = FindSignature()) {
        player.channelCount = signature->channelCount;
        StoreMasterVolume(signature->masterVolume);
        player.hasSignature = 1;
    } else {
        reader.seek(0);
        reader.read(player.headerBuffer.data(), kUnsignedHeaderBytes);
        player.hasSignature = 0;
        songOffset = kUnsignedSongOffset;
        samples = kUnsignedSamples;
    }
    const uint8_t* song = &player.headerBuffer[songOffset];
    player.songLength = song[0];
    player.restartPosition = song[1];
    std::copy_n(song + 2, player.orderList.size(), player.orderList.begin());
    return samples;
}

// Every pattern up to the highest the order list names, used or not.
uint32_t PatternBytes() {
    const uint32_t patternCount =
        *std::max_element(PlayerState.orderList.begin(), PlayerState.orderList.end()) + 1u;
    return patternCount * kRowsPerPattern * kCellBytes * PlayerState.channelCount;
}

// Whole 64 KB pieces as a read of 65535 bytes and one of a byte, then the rest.
void ReadPatterns(ModuleReader& reader, uint8_t* block, uint32_t bytes) {
    uint32_t done = 0;
    for (; bytes - done >= kPieceBytes; done += kPieceBytes) {
        reader.read(block + done, kPieceBytes - 1);
        reader.read(block + done + kPieceBytes - 1, 1);
    }
    reader.read(block + done, static_cast<uint16_t>(bytes - done));
}

// Each byte by its own address; the last byte once more behind the sample.
void UploadToCard(const uint8_t* bytes, uint16_t length) {
    const uint32_t base = PlayerState.dramCursor;
    for (uint32_t i = 0; i < length; ++i) gus::WriteDramByte(base + i, bytes[i]);
    gus::WriteDramByte(base + length, bytes[length - 1]);
    PlayerState.dramCursor = base + length + 1;
}

// A sample longer than a 16-bit byte count keeps its first 65534 bytes; one that no longer fits in
// the card's memory stays empty.
void LoadSampleData(ModuleReader& reader, int slot, uint16_t words, uint8_t* scratch) {
    const uint32_t bytes = words * 2u;
    const auto kept = static_cast<uint16_t>(std::min(bytes, kLongestKeptSample));
    reader.read(scratch, kept);
    reader.skip(bytes - kept);
    if (PlayerState.dramCursor + kept + 1 > kCardMemoryBytes) return;
    SampleTable.length[slot] = kept;
    SampleTable.dramAddress[slot] = PlayerState.dramCursor;
    UploadToCard(scratch, kept);
}

// Samples of one or two words stay empty, but their bytes are in the file and are passed over.
void LoadSampleBytes(ModuleReader& reader, int slot, uint16_t words, uint8_t* scratch) {
    if (words > kLongestEmptySample) {
        LoadSampleData(reader, slot, words, scratch);
    } else {
        reader.skip(words * 2u);
    }
}

// A loop reaching past the end is cut there; one that starts at or past the end is no loop.
void StoreLoop(int slot, uint16_t loopStart, uint16_t loopLength) {
    const uint16_t length = SampleTable.length[slot];
    if (loopStart >= length) {
        loopStart = 0;
        loopLength = 0;
    } else if (uint32_t{loopStart} + loopLength > length) {
        loopLength = static_cast<uint16_t>(length - loopStart);
    }
    SampleTable.loopStart[slot] = loopStart;
    SampleTable.loopLength[slot] = loopLength;
}

void LoadSampleSlot(ModuleReader& reader, int slot, uint8_t* scratch) {
    const uint8_t* header = &PlayerState.headerBuffer[kSampleHeadersOffset + slot * kSampleHeaderBytes];
    SampleTable.length[slot] = 0;
    LoadSampleBytes(reader, slot, BigEndian16(header + 22), scratch);
    SampleTable.finetune[slot] = header[24];
    SampleTable.volume[slot] = header[25];
    uint16_t loopStart = BigEndian16(header + 26);
    uint16_t loopLength = BigEndian16(header + 28);
    if (PlayerState.hasSignature) {
        loopStart = static_cast<uint16_t>(loopStart * 2);
        loopLength = static_cast<uint16_t>(loopLength * 2);
    }
    StoreLoop(slot, loopStart, loopLength);
}

void SetPanPositions() {
    const auto& pans = PanTable[PlayerState.channelCount / 2 - 2];
    for (uint16_t voice = 0; voice < PlayerState.channelCount; ++voice) {
        gus::SelectVoice(static_cast<uint8_t>(voice));
        gus::WriteByteRegister(gf1::kPan, pans[voice]);
    }
}

bool FailForMemory() {
    PlayerState.errorCode = kNotEnoughMemory;
    SetPanPositions();
    return false;
}

bool ParseAndUpload(ModuleReader& reader) {
    const uint16_t samples = ReadHeader(reader);
    const uint32_t patternBytes = PatternBytes();
    uint16_t patternBlock = 0;
    if (!pc::DosAllocate(static_cast<uint16_t>(patternBytes / 16), patternBlock)) return FailForMemory();
    PlayerState.patternBlock = patternBlock;
    ReadPatterns(reader, pc::DosBlock(patternBlock), patternBytes);
    uint16_t scratchBlock = 0;
    if (!pc::DosAllocate(kScratchParagraphs, scratchBlock)) return FailForMemory();
    PlayerState.scratchBlock = scratchBlock;
    PlayerState.dramCursor = 0;
    uint8_t* scratch = pc::DosBlock(scratchBlock);
    for (int slot = 0; slot < samples; ++slot) LoadSampleSlot(reader, slot, scratch);
    pc::DosFree(scratchBlock);
    PlayerState.scratchBlock = 0;
    PlayerState.errorCode = 0;
    SetPanPositions();
    return true;
}

}  // namespace

// A failed close after a good load still counts as a success: the module is in place.
bool LoadModule(const char* fileName) {
    uint16_t handle = 0;
    if (!pc::DosOpen(fileName, handle)) {
        PlayerState.errorCode = kFileNotOpened;
        return false;
    }
    PlayerState.fileHandle = handle;
    ModuleReader reader(handle);
    if (!ParseAndUpload(reader)) return false;
    pc::DosClose(handle);
    return true;
}
