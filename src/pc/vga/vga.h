// The VGA adapter: ports 3C0h..3CFh, 3D4h/3D5h and 3DAh; 256 KB of display memory as four 64 KB
// planes behind A000h; the DAC; the beam, which runs on the foreground's time line.
//
// Emulated: register reads and writes (CRTC 00h..07h write-protected by 11h bit 7, except the line
// compare bit of 07h), the attribute controller's index/data flip-flop, the DAC with auto-increment,
// CPU writes in write mode 0 through the map mask (chained, odd/even or planar), reads through read
// map select, Input Status 1 from the beam position, the start address latched at the start of
// vertical retrace, and scan-out scanline by scanline as the beam moves. Not emulated: write modes
// 1..3, set/reset, data rotate and bit mask, the latches, changes within a scanline (a scanline is
// drawn whole, with the state in force when its display ended), text-mode display (shown blank).
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "pc/port_bus.h"
#include "pc/vga/vga_registers.h"
#include "pc/vga/vga_scanout.h"
#include "pc/vga/vga_timing.h"

namespace pc {

// The foreground's time line: read by Input Status 1, which moves it on to the next change.
class BeamClock {
  public:
    virtual ~BeamClock() = default;
    virtual int64_t now() const = 0;
    virtual void advanceTo(int64_t t) = 0;
};

class Vga : public PortDevice {
  public:
    static constexpr uint32_t kPlaneBytes = 0x10000;

    explicit Vga(BeamClock& clock);

    // Register state as a BIOS mode set leaves it.
    void loadRegisters(const VgaRegisters& registers);
    const VgaRegisters& registers() const { return registers_; }
    void clearMemory();
    void setPalette(const DacColours& palette);

    void write(uint16_t offset, uint8_t value);  // CPU write at A000:offset
    uint8_t read(uint16_t offset);               // CPU read at A000:offset
    uint8_t plane(int plane, uint16_t offset) const { return memory_[offset * 4u + plane]; }
    // Four planes interleaved: the byte of plane p at address a is at 4 a + p.
    const std::vector<uint8_t>& memory() const { return memory_; }
    const DacColours& dac() const { return dac_; }
    uint8_t pelMask() const { return pelMask_; }
    bool paletteEnabled() const { return attributeIndex_ & vga::kPaletteAddressSource; }

    const VgaBeam& beam() const { return beam_; }

    // Scan-out follows the beam: before memory, the DAC or a register changes, the scanlines the
    // beam has finished are drawn as they stood. The start address is latched once a frame, at the
    // start of vertical sync: that is where the IBM VGA copies it into the row address counter for
    // the next frame, and why a program that moves the display writes the start address during the frame and
    // has the whole retrace to spare. The next frame's first scanline reads from it: a start address written
    // while a frame is drawn is used by the frame after that one.
    //
    // Called by the machine at the start of each vertical retrace: finishes the frame that ends here,
    // which becomes the shown frame, latches the start address and begins the next frame.
    void beginRetrace();
    const DisplayImage& shownFrame() const { return shown_; }
    uint16_t displayedStartAddress() const { return shown_.startAddress; }

    uint8_t in8(uint16_t port) override;
    void out8(uint16_t port, uint8_t value) override;

  private:
    // Before anything that changes the picture: draws the scanlines the beam has finished since
    // time last moved.
    void catchUpWithBeam() {
        if (beamMoved_) drawFinishedScanlines();
    }
    void drawFinishedScanlines();
    uint8_t readInputStatus1();
    void writeMiscOutput(uint8_t value);
    void writeSequencer(uint8_t value);
    void writeGraphics(uint8_t value);
    void writeCrtc(uint8_t index, uint8_t value);
    void writeAttribute(uint8_t value);
    void writeDac(uint8_t value);
    uint8_t readDac();
    void registersChanged();

    BeamClock& clock_;
    VgaRegisters registers_;
    VgaBeam beam_;
    std::vector<uint8_t> memory_;
    DacColours dac_{};
    uint8_t sequencerIndex_ = 0, crtcIndex_ = 0, graphicsIndex_ = 0;
    uint8_t attributeIndex_ = vga::kPaletteAddressSource;
    bool attributeExpectsData_ = false;
    uint8_t dacWriteIndex_ = 0, dacReadIndex_ = 0, dacComponent_ = 0, dacReadComponent_ = 0;
    std::array<uint8_t, 3> dacPending_{};
    uint8_t pelMask_ = 0xFF;
    ScanOut scanOut_;
    DisplayImage shown_;
    bool beamMoved_ = false;  // time has moved since the scanlines were last drawn
};

}  // namespace pc
