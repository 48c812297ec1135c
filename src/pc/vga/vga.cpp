/*
 * Models VGA memory, registers and the DAC, and draws the picture scanline by scanline. Most
 * accesses call catchUpWithBeam before they change state. drawFinishedScanlines draws up to the
 * lines the beam has finished at the clock's current time and clears beamMoved_, which
 * readInputStatus1 sets after it moves time. Time moves only through Input Status 1 reads: each
 * one advances the clock to the beam's next change. Along the way that can cross retraces, which
 * end the current frame and start the next at the start address then in the registers.
 */
#include "pc/vga/vga.h"

#include <algorithm>

namespace pc {

Vga::Vga(BeamClock& clock) : clock_(clock), memory_(kPlaneBytes * 4) {
    // Opens a frame at address 0, so scan-out already has a frame in progress before the first
    // retrace.
    scanOut_.beginFrame(*this, 0);
}

void Vga::drawFinishedScanlines() {
    beamMoved_ = false;
    scanOut_.drawUntil(*this, beam_.linesFinished(clock_.now()));
}

void Vga::loadRegisters(const VgaRegisters& registers) {
    catchUpWithBeam();
    registers_ = registers;
    // Loading a whole set leaves the attribute controller expecting an index, with the palette
    // address source bit set.
    attributeIndex_ = vga::kPaletteAddressSource;
    attributeExpectsData_ = false;
    registersChanged();
}

void Vga::clearMemory() {
    catchUpWithBeam();
    std::fill(memory_.begin(), memory_.end(), 0);
}

void Vga::setPalette(const DacColours& palette) {
    catchUpWithBeam();
    scanOut_.keepDrawnColours(*this);
    dac_ = palette;
}

void Vga::registersChanged() {
    // Rebuilds the beam timing from the registers at the current time, so writes to misc, the
    // sequencer and the CRTC can move the next retrace; graphics and attribute writes don't call
    // this.
    beam_.retime(VgaTiming::fromRegisters(registers_), clock_.now());
}

void Vga::write(uint16_t offset, uint8_t value) {
    catchUpWithBeam();
    // memory_ interleaves the four planes byte by byte. In chain-4 mode the low two offset bits
    // choose the plane: offset 5 goes to plane 1 at plane address 4, which is byte 4*4+1=17.
    if (registers_.chain4()) {
        if (registers_.mapMask() & (1u << (offset & 3))) memory_[(offset & ~3u) * 4u + (offset & 3u)] = value;
        return;
    }
    // In odd/even mode bit 0 chooses plane 0 or 1: offset 6 lands in plane 0 at address 6, which
    // is byte 24.
    if (registers_.oddEvenWrites()) {
        if (registers_.mapMask() & (1u << (offset & 1))) memory_[(offset & ~1u) * 4u + (offset & 1u)] = value;
        return;
    }
    const uint8_t mask = registers_.mapMask();
    uint8_t* location = &memory_[offset * 4u];
    for (int p = 0; p < 4; ++p) {
        if (mask & (1u << p)) location[p] = value;
    }
}

uint8_t Vga::read(uint16_t offset) {
    if (registers_.chain4()) return memory_[(offset & ~3u) * 4u + (offset & 3u)];
    return memory_[offset * 4u + registers_.readMapSelect()];
}

void Vga::beginRetrace() {
    // The frame is finished before the next one begins, and the start address is taken at this
    // moment.
    scanOut_.finish(*this, shown_);
    scanOut_.beginFrame(*this, registers_.startAddress());
}

void Vga::writeCrtc(uint8_t index, uint8_t value) {
    if (index >= registers_.crtc.size()) return;
    // While the registers are protected, writes to indexes up to the overflow register are
    // ignored, except at the overflow register itself, where only line compare bit 8 is taken from
    // the value.
    if (index <= vga::kOverflow && registers_.crtcProtected()) {
        if (index != vga::kOverflow) return;
        const uint8_t kept = registers_.crtc[vga::kOverflow] & ~vga::kLineCompareBit8;
        value = static_cast<uint8_t>(kept | (value & vga::kLineCompareBit8));
    }
    registers_.crtc[index] = value;
    registersChanged();
}

void Vga::writeAttribute(uint8_t value) {
    // The writes alternate between index and data; reading Input Status 1 resets the sequence to
    // expect an index.
    if (!attributeExpectsData_) {
        attributeIndex_ = value & (vga::kPaletteAddressSource | vga::kAttributeIndexBits);
    } else if ((attributeIndex_ & vga::kAttributeIndexBits) < registers_.attribute.size()) {
        registers_.attribute[attributeIndex_ & vga::kAttributeIndexBits] = value;
    }
    attributeExpectsData_ = !attributeExpectsData_;
}

void Vga::writeDac(uint8_t value) {
    // Components keep 6 bits. The third write commits the entry and moves to the next one: with
    // the write index at 5, the entry lands in dac_[15..17] and the index becomes 6.
    dacPending_[dacComponent_] = value & 0x3F;
    if (++dacComponent_ < 3) return;
    // Lines already drawn keep the colours they were drawn with before the entry changes.
    scanOut_.keepDrawnColours(*this);
    std::copy(dacPending_.begin(), dacPending_.end(), dac_.begin() + dacWriteIndex_ * 3);
    dacComponent_ = 0;
    ++dacWriteIndex_;
}

uint8_t Vga::readDac() {
    const uint8_t value = dac_[dacReadIndex_ * 3 + dacReadComponent_];
    if (++dacReadComponent_ == 3) {
        dacReadComponent_ = 0;
        ++dacReadIndex_;
    }
    return value;
}

namespace {

// A register of a bank read through its index port; FFh past the bank's end.
template <size_t N>
uint8_t ReadIndexed(const std::array<uint8_t, N>& bank, uint8_t index) {
    return index < N ? bank[index] : 0xFF;
}

}  // namespace

uint8_t Vga::readInputStatus1() {
    // Reading this port also resets the attribute flip-flop, so the next write to the attribute
    // port is taken as an index.
    attributeExpectsData_ = false;
    const VgaBeam::StatusRead read = beam_.readStatus(clock_.now());
    // Polling is all the program does with this port, so time moves on to the next change.
    clock_.advanceTo(read.nextChange);
    beamMoved_ = true;
    return read.status;
}

uint8_t Vga::in8(uint16_t port) {
    switch (port) {
        case vga::kAttributePort:
            return attributeIndex_;
        case vga::kAttributeReadPort:
            return ReadIndexed(registers_.attribute, attributeIndex_ & vga::kAttributeIndexBits);
        case vga::kSequencerIndexPort:
            return sequencerIndex_;
        case vga::kSequencerDataPort:
            return ReadIndexed(registers_.sequencer, sequencerIndex_);
        case vga::kPelMaskPort:
            return pelMask_;
        case vga::kDacWriteIndexPort:
            return dacWriteIndex_;
        case vga::kDacDataPort:
            return readDac();
        case vga::kMiscOutputReadPort:
            return registers_.misc;
        case vga::kGraphicsIndexPort:
            return graphicsIndex_;
        case vga::kGraphicsDataPort:
            return ReadIndexed(registers_.graphics, graphicsIndex_);
        case vga::kCrtcIndexPort:
            return crtcIndex_;
        case vga::kCrtcDataPort:
            return ReadIndexed(registers_.crtc, crtcIndex_);
        case vga::kInputStatus1Port:
            return readInputStatus1();
        default:
            return 0xFF;
    }
}

void Vga::writeMiscOutput(uint8_t value) {
    registers_.misc = value;
    registersChanged();
}

void Vga::writeSequencer(uint8_t value) {
    if (sequencerIndex_ < registers_.sequencer.size()) registers_.sequencer[sequencerIndex_] = value;
    registersChanged();
}

void Vga::writeGraphics(uint8_t value) {
    // Graphics writes don't call registersChanged, because they don't affect the beam's timing.
    if (graphicsIndex_ < registers_.graphics.size()) registers_.graphics[graphicsIndex_] = value;
}

void Vga::out8(uint16_t port, uint8_t value) {
    // Every port write brings scan-out up to date first, index writes included.
    catchUpWithBeam();
    switch (port) {
        case vga::kAttributePort:
            return writeAttribute(value);
        case vga::kMiscOutputWritePort:
            return writeMiscOutput(value);
        case vga::kSequencerIndexPort:
            sequencerIndex_ = value;
            return;
        case vga::kSequencerDataPort:
            return writeSequencer(value);
        case vga::kPelMaskPort:
            pelMask_ = value;
            return;
        case vga::kDacReadIndexPort:
            dacReadIndex_ = value;
            dacReadComponent_ = 0;
            return;
        case vga::kDacWriteIndexPort:
            dacWriteIndex_ = value;
            dacComponent_ = 0;
            return;
        case vga::kDacDataPort:
            return writeDac(value);
        case vga::kGraphicsIndexPort:
            graphicsIndex_ = value;
            return;
        case vga::kGraphicsDataPort:
            return writeGraphics(value);
        case vga::kCrtcIndexPort:
            crtcIndex_ = value;
            return;
        case vga::kCrtcDataPort:
            return writeCrtc(crtcIndex_, value);
        default:
            return;
    }
}

}  // namespace pc
