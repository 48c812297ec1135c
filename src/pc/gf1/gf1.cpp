/*
 * Models the sound card's GF1 chip as a port device with a register select, a 16-bit data latch, a
 * voice select, on-board DRAM written one byte at a time through an address register, global
 * registers and per-voice registers. render mixes the active voices from DRAM into interleaved
 * stereo in bounded blocks, or writes silence when the chip is not running or output is off.
 * Whenever pendingOutput_ is set, each port access goes to renderPendingThen with the same
 * arguments instead of being handled directly. Register numbers up to kVolumeControl address the
 * selected voice, and reading a voice register uses its number plus kReadOffset.
 */
#include "pc/gf1/gf1.h"

#include <algorithm>
#include <new>

#include "pc/gf1/gf1_registers.h"

namespace pc {
namespace {

using namespace gf1;

// Bit 6 of DMA and sampling control reads as their IRQ-pending flag; neither runs here.
constexpr uint8_t kReadPendingBit = 0x40;
// Returned by the IRQ source read when no voice has an IRQ pending.
constexpr uint8_t kNoIrqSource = 0xE0;

// The data ports carry an 8-bit register in their high byte.
uint16_t AsData(uint8_t reg, uint16_t value) {
    // Word registers pass through unchanged; a byte register's value moves to the high byte, so
    // 0x12 becomes 0x1200 and the high data port yields 0x12.
    return IsWordRegister(reg) ? value : static_cast<uint16_t>(value << 8);
}

}  // namespace

Gf1::Gf1(uint16_t basePort)
    : basePort_(basePort), dram_(static_cast<uint8_t*>(std::calloc(kDramBytes + 1, 1))) {
    // calloc zeroes the DRAM; a failed allocation raises bad_alloc as new would.
    if (!dram_) throw std::bad_alloc();
}

void Gf1::render(int16_t* stereo, size_t frames) {
    // The chip is not running, so the whole buffer is silence, at two samples per frame.
    if (!running()) {
        std::fill_n(stereo, frames * 2, int16_t{0});
        return;
    }
    while (frames > 0) {
        // Each pass mixes min(frames, Mix::kBlockFrames) frames and moves the output on by twice
        // that many samples.
        const size_t block = std::min(frames, Mix::kBlockFrames);
        mixBlock(stereo, block);
        stereo += block * 2;
        frames -= block;
    }
}

void Gf1::mixBlock(int16_t* stereo, size_t frames) {
    mix_.clear(frames);
    // Only the first activeVoices_ voices are mixed, and they are mixed before the output switch
    // is checked, so they run even while the output is silenced.
    for (int v = 0; v < activeVoices_; ++v) voices_[v].mix(dram_.get(), mix_, frames);
    if (outputOn()) {
        mix_.output(stereo);
    } else {
        std::fill_n(stereo, frames * 2, int16_t{0});
    }
}

uint8_t Gf1::in8(uint16_t port) {
    if (pendingOutput_) return renderPendingThen(&Gf1::in8, port);
    switch (static_cast<uint16_t>(port - basePort_)) {
        case kIrqStatusPort:
            return irqStatus();
        case kVoiceSelectPort:
            return voiceSelect_;
        case kRegisterSelectPort:
            return registerSelect_;
        case kDataLowPort:
            return static_cast<uint8_t>(readData());
        case kDataHighPort:
            return static_cast<uint8_t>(readData() >> 8);
        case kDramDataPort:
            return dram_[dramAddress_];
        default:
            return 0xFF;  // mix control and the ports not modelled read as an open bus
    }
}

// Tested in turn, the ports of a DRAM upload first: cheaper than a jump table at a million writes.
void Gf1::out8(uint16_t port, uint8_t value) {
    if (pendingOutput_) return renderPendingThen(&Gf1::out8, port, value);
    const auto offset = static_cast<uint16_t>(port - basePort_);
    if (offset == kDramDataPort) {
        writeDram(value);
    } else if (offset == kRegisterSelectPort) {
        registerSelect_ = value;
        // Selecting a register clears the latch, so a lone write to the high port writes that byte
        // with a zero low byte.
        latch_ = 0;
    } else if (offset == kDataHighPort) {
        // The high port completes the register write, using the low byte from any earlier low-port
        // write, while the low port only latches; a byte register needs one high write, a word
        // register low then high.
        latch_ = static_cast<uint16_t>((latch_ & 0x00FF) | value << 8);
        writeData(latch_);
    } else if (offset == kDataLowPort) {
        latch_ = static_cast<uint16_t>((latch_ & 0xFF00) | value);
    } else if (offset == kVoiceSelectPort) {
        voiceSelect_ = value & (kMaxVoices - 1);
    } else if (offset == kMixControlPort) {
        mixControl_ = value;
    }
}

uint16_t Gf1::in16(uint16_t port) {
    if (pendingOutput_) return renderPendingThen(&Gf1::in16, port);
    // Only the low data port takes a 16-bit access as one word; other ports fall back to
    // PortDevice's default.
    if (port == basePort_ + kDataLowPort) return readData();
    return PortDevice::in16(port);
}

void Gf1::out16(uint16_t port, uint16_t value) {
    if (pendingOutput_) return renderPendingThen(&Gf1::out16, port, value);
    if (port != basePort_ + kDataLowPort) {
        PortDevice::out16(port, value);
        return;
    }
    // A word write also refreshes the latch, so a later high-byte write reuses this low byte.
    latch_ = value;
    writeData(value);
}

uint16_t Gf1::readData() {
    const uint8_t reg = registerSelect_;
    // Voice registers are read at their write number plus kReadOffset; any number outside that
    // range is treated as a global register.
    if (reg >= kReadOffset && reg <= kReadOffset + kVolumeControl) {
        const auto voiceReg = static_cast<uint8_t>(reg - kReadOffset);
        return AsData(voiceReg, voices_[voiceSelect_].read(voiceReg));
    }
    return readGlobal(reg);
}

uint16_t Gf1::readGlobal(uint8_t reg) {
    switch (reg) {
        case kReadOffset + kActiveVoices:
            // The count reads back as count minus one with the top two bits set, so 14 voices read
            // as 0xCD.
            return AsData(reg, 0xC0 | (activeVoices_ - 1));
        case kReadOffset + kIrqSource:
            // This read has a side effect: it clears the pending flags of the voice it reports.
            return AsData(reg, takeIrqSource());
        case kDmaControl:
            return AsData(reg, dmaControl_ & ~kReadPendingBit);
        case kDramAddressLow:
            // Returned without AsData, as the low 16 bits of the DRAM address.
            return static_cast<uint16_t>(dramAddress_);
        case kDramAddressHigh:
            return AsData(reg, static_cast<uint16_t>(dramAddress_ >> 16));
        case kTimerControl:
            return AsData(reg, timerControl_);
        case kSamplingControl:
            return AsData(reg, samplingControl_ & ~kReadPendingBit);
        case kReset:
            return AsData(reg, reset_);
        default:
            // Register numbers not modelled read back as the latch.
            return latch_;
    }
}

void Gf1::writeData(uint16_t word) {
    const uint8_t reg = registerSelect_;
    // A byte register takes the high byte of the word, which matches AsData on the read side.
    const uint16_t value = IsWordRegister(reg) ? word : word >> 8;
    if (reg <= kVolumeControl) {
        voices_[voiceSelect_].write(reg, value);
    } else {
        writeGlobal(reg, value);
    }
}

void Gf1::writeGlobal(uint8_t reg, uint16_t value) {
    switch (reg) {
        case kActiveVoices:
            // The low bits plus one give the count, raised to kMinVoices when smaller; a value of
            // 13 selects 14 voices.
            activeVoices_ = std::max(kMinVoices, (value & (kMaxVoices - 1)) + 1);
            break;
        case kDmaControl:
            dmaControl_ = static_cast<uint8_t>(value);
            break;
        case kDramAddressLow:
            dramAddress_ = (dramAddress_ & 0xF0000) | value;
            break;
        case kDramAddressHigh:
            // Only four bits of the high byte count, so DRAM addresses run from 0 to 0xFFFFF.
            dramAddress_ = (dramAddress_ & 0x0FFFF) | (value & 0x0Fu) << 16;
            break;
        case kTimerControl:
            timerControl_ = static_cast<uint8_t>(value);
            break;
        case kSamplingControl:
            samplingControl_ = static_cast<uint8_t>(value);
            break;
        case kReset:
            writeReset(value);
            break;
        default:
            break;  // read-only numbers (80h and up) and registers not modelled
    }
}

// In reset, and on the write that leaves it, only the run bit takes. Entering reset puts every voice
// back in its power-on state.
void Gf1::writeReset(uint16_t value) {
    // From reset, writing kResetBits keeps only kRun; a later write then takes every bit in
    // kResetBits.
    reset_ = static_cast<uint8_t>(value & ((reset_ & kRun) ? kResetBits : kRun));
    // Any write that leaves kRun clear resets the voices, even one made while already in reset.
    if (!(reset_ & kRun)) voices_.fill(Voice{});
}

void Gf1::writeDram(uint8_t value) {
    dram_[dramAddress_] = value;
    // The byte allocated past the end mirrors address 0, so it holds the same value as the first
    // byte.
    if (dramAddress_ == 0) dram_[kDramBytes] = value;
}

uint8_t Gf1::irqStatus() const {
    uint8_t status = 0;
    // All voices are scanned, active or not, and each status bit is set if any voice has that kind
    // of IRQ pending.
    for (const Voice& voice : voices_) {
        if (voice.wavePending()) status |= kWaveIrqStatus;
        if (voice.rampPending()) status |= kRampIrqStatus;
    }
    return status;
}

// The lowest voice with an IRQ pending: bits 4..0 the voice, bit 7 low for its wave IRQ, bit 6 low
// for its ramp IRQ. Reading clears both.
uint8_t Gf1::takeIrqSource() {
    // Voices are tried from 0 up and bit 5 is always set; voice 3 with only its ramp pending gives
    // 0x20 | 3 | 0x80 = 0xA3.
    for (size_t v = 0; v < voices_.size(); ++v) {
        Voice& voice = voices_[v];
        if (!voice.wavePending() && !voice.rampPending()) continue;
        const auto source = static_cast<uint8_t>(0x20 | v | (voice.wavePending() ? 0 : 0x80) |
                                                 (voice.rampPending() ? 0 : 0x40));
        voice.clearPending();
        return source;
    }
    return kNoIrqSource;
}

}  // namespace pc
