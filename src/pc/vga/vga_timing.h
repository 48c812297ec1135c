// Display timing derived from the registers (dot clock, character clocks, totals) and the beam's
// place on a time line in nanoseconds: which scanline is being drawn, whether the display is
// active, and when Input Status 1 next changes.
#pragma once
#include <cstdint>

#include "pc/vga/vga_registers.h"

namespace pc {

struct VgaTiming {
    double lineNs = 1;    // one scanline, display and blanking
    double activeNs = 1;  // the displayed part of a scanline
    int totalLines = 1;   // scanlines per frame
    int displayedLines = 1;
    int retraceStart = 0;  // first scanline of vertical sync
    int retraceEnd = 1;    // first scanline after it
    double frameNs() const { return lineNs * totalLines; }
    double refreshHz() const { return 1e9 / frameNs(); }

    static VgaTiming fromRegisters(const VgaRegisters& registers);
    bool operator==(const VgaTiming&) const = default;
};

class VgaBeam {
  public:
    // Keeps the scanline being drawn at `now` when the timing changes.
    void retime(const VgaTiming& timing, int64_t now);
    const VgaTiming& timing() const { return timing_; }

    struct StatusRead {
        uint8_t status;      // Input Status 1: bit 3 vertical retrace, bit 0 display disabled
        int64_t nextChange;  // when the status can next differ
    };
    StatusRead readStatus(int64_t t) const;
    int64_t nextRetraceStart(int64_t t) const;  // the first start of vertical sync after t
    // Scanlines of the frame being drawn whose display has ended by t; none once its retrace began.
    int linesFinished(int64_t t) const;

  private:
    struct Position {
        int64_t frame;
        int line;
        double intoLine;  // nanoseconds
    };
    Position at(int64_t t) const;
    int64_t timeOf(int64_t frame, int line, double intoLine) const;
    bool inRetrace(int line) const;
    int64_t nextStatusChange(int64_t t, const Position& p) const;

    VgaTiming timing_;
    double origin_ = 0;  // start of scanline 0 of frame 0
};

}  // namespace pc
