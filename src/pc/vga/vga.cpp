#include "pc/vga/vga.h"

#include <algorithm>

namespace pc {

Vga::Vga(BeamClock& clock) : clock_(clock), memory_(kPlaneBytes * 4) {
    scanOut_.beginFrame(*this, 0);
}

void Vga::drawFinishedScanlines() {
    beamMoved_ = false;
    scanOut_.drawUntil(*this, beam_.linesFinished(clock_.now()));
}

void Vga::loadRegisters(const VgaRegisters& registers) {
    catchUpWithBeam();
    registers_ = registers;
    attributeIndex_ = 0x20;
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
    beam_.retime(VgaTiming::fromRegisters(registers_), clock_.now());
}

void Vga::write(uint16_t offset, uint8_t value) {
    catchUpWithBeam();
    if (registers_.chain4()) {
        if (registers_.mapMask() & (1u << (offset & 3))) memory_[(offset & ~3u) * 4u + (offset & 3u)] = value;
        return;
    }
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
    scanOut_.finish(*this, shown_);
    scanOut_.beginFrame(*this, registers_.startAddress());
}

void Vga::writeCrtc(uint8_t index, uint8_t value) {
    if (index >= registers_.crtc.size()) return;
    if (index <= 0x07 && registers_.crtcProtected()) {
        if (index != 0x07) return;
        value = static_cast<uint8_t>((registers_.crtc[0x07] & ~0x10) | (value & 0x10));
    }
    registers_.crtc[index] = value;
    registersChanged();
}

void Vga::writeAttribute(uint8_t value) {
    if (!attributeExpectsData_) {
        attributeIndex_ = value & 0x3F;
    } else if ((attributeIndex_ & 0x1F) < registers_.attribute.size()) {
        registers_.attribute[attributeIndex_ & 0x1F] = value;
    }
    attributeExpectsData_ = !attributeExpectsData_;
}

void Vga::writeDac(uint8_t value) {
    dacPending_[dacComponent_] = value & 0x3F;
    if (++dacComponent_ < 3) return;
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

uint8_t Vga::in8(uint16_t port) {
    switch (port) {
        case 0x3C0:
            return attributeIndex_;
        case 0x3C1:
            return registers_.attribute[std::min<size_t>(attributeIndex_ & 0x1F, 0x14)];
        case 0x3C4:
            return sequencerIndex_;
        case 0x3C5:
            return sequencerIndex_ < 5 ? registers_.sequencer[sequencerIndex_] : 0xFF;
        case 0x3C6:
            return pelMask_;
        case 0x3C8:
            return dacWriteIndex_;
        case 0x3C9:
            return readDac();
        case 0x3CC:
            return registers_.misc;
        case 0x3CE:
            return graphicsIndex_;
        case 0x3CF:
            return graphicsIndex_ < 9 ? registers_.graphics[graphicsIndex_] : 0xFF;
        case 0x3D4:
            return crtcIndex_;
        case 0x3D5:
            return crtcIndex_ < registers_.crtc.size() ? registers_.crtc[crtcIndex_] : 0xFF;
        case 0x3DA: {
            attributeExpectsData_ = false;
            const VgaBeam::StatusRead read = beam_.readStatus(clock_.now());
            // Polling is all the program does with this port, so time moves on to the next change.
            clock_.advanceTo(read.nextChange);
            beamMoved_ = true;
            return read.status;
        }
        default:
            return 0xFF;
    }
}

void Vga::out8(uint16_t port, uint8_t value) {
    catchUpWithBeam();
    switch (port) {
        case 0x3C0:
            writeAttribute(value);
            break;
        case 0x3C2:
            registers_.misc = value;
            registersChanged();
            break;
        case 0x3C4:
            sequencerIndex_ = value;
            break;
        case 0x3C5:
            if (sequencerIndex_ < 5) registers_.sequencer[sequencerIndex_] = value;
            registersChanged();
            break;
        case 0x3C6:
            pelMask_ = value;
            break;
        case 0x3C7:
            dacReadIndex_ = value;
            dacReadComponent_ = 0;
            break;
        case 0x3C8:
            dacWriteIndex_ = value;
            dacComponent_ = 0;
            break;
        case 0x3C9:
            writeDac(value);
            break;
        case 0x3CE:
            graphicsIndex_ = value;
            break;
        case 0x3CF:
            if (graphicsIndex_ < 9) registers_.graphics[graphicsIndex_] = value;
            break;
        case 0x3D4:
            crtcIndex_ = value;
            break;
        case 0x3D5:
            writeCrtc(crtcIndex_, value);
            break;
        default:
            break;
    }
}

}  // namespace pc
