/*
 * Turns register values into scanline and frame durations, and maps nanosecond times onto beam
 * positions. fromRegisters computes the timing. VgaBeam keeps an origin, the time of scanline 0 of
 * frame 0, and finds the frame, line and offset for a time by division, with timeOf as the inverse
 * rounded up. retime moves the origin so that the current scanline survives a timing change.
 * readStatus, linesFinished and nextRetraceStart all start from `at`.
 */
#include "pc/vga/vga_timing.h"

#include <algorithm>
#include <cmath>

namespace pc {

VgaTiming VgaTiming::fromRegisters(const VgaRegisters& r) {
    // Clock select 1 gives 28.322 MHz, and any other value gives 25.175 MHz. Example: 100 clocks
    // of 8 dots at 25.175 MHz make a scanline of about 31.78 µs.
    const double dotClockHz = r.clockSelect() == 1 ? 28322000.0 : 25175000.0;
    const int dotsPerCharacter = r.eightDotCharacters() ? 8 : 9;
    const int totalCharacters = r.totalCharacterClocks();
    const int displayedCharacters = std::min(r.characterClocks(), totalCharacters);

    VgaTiming t;
    t.lineNs = totalCharacters * dotsPerCharacter * 1e9 / dotClockHz;
    t.activeNs = displayedCharacters * dotsPerCharacter * 1e9 / dotClockHz;
    // Example: vertical total 1BFh = 447 gives 449 scanlines per frame.
    t.totalLines = r.verticalTotal() + 2;
    t.displayedLines = std::min<int>(r.verticalDisplayEnd() + 1, t.totalLines);
    // A retrace that would never come is put on the last scanline, so that frames keep coming.
    t.retraceStart = std::min<int>(r.verticalRetraceStart(), t.totalLines - 1);
    int length = (r.verticalRetraceEnd() - t.retraceStart) & vga::kRetraceEndMask;
    if (length == 0) length = 16;
    t.retraceEnd = t.retraceStart + length;
    return t;
}

void VgaBeam::retime(const VgaTiming& timing, int64_t now) {
    // Equal timing leaves the origin untouched, so repeated calls do not drift.
    if (timing == timing_) return;
    const Position p = at(now);
    const int line = std::min(p.line, timing.totalLines - 1);
    timing_ = timing;
    // Puts `now` at the start of that line under the new timing, which drops how far into the line
    // the beam was.
    origin_ = static_cast<double>(now) - line * timing_.lineNs;
}

VgaBeam::Position VgaBeam::at(int64_t t) const {
    const double sinceOrigin = static_cast<double>(t) - origin_;
    const double frameNs = timing_.frameNs();
    // floor gives negative frame numbers for times before the origin, while intoFrame stays within
    // one frame.
    const auto frame = static_cast<int64_t>(std::floor(sinceOrigin / frameNs));
    const double intoFrame = sinceOrigin - static_cast<double>(frame) * frameNs;
    int line = std::clamp(static_cast<int>(intoFrame / timing_.lineNs), 0, timing_.totalLines - 1);
    // A scanline begins at the time timeOf gives for it; the division can land just below that edge.
    if (line + 1 < timing_.totalLines && timeOf(frame, line + 1, 0) <= t) ++line;
    return {frame, line, intoFrame - line * timing_.lineNs};
}

int64_t VgaBeam::timeOf(int64_t frame, int line, double intoLine) const {
    const double t =
        origin_ + static_cast<double>(frame) * timing_.frameNs() + line * timing_.lineNs + intoLine;
    return static_cast<int64_t>(std::ceil(t));
}

bool VgaBeam::inRetrace(int line) const {
    const int wrapped = line < timing_.retraceStart ? line + timing_.totalLines : line;
    return wrapped >= timing_.retraceStart && wrapped < timing_.retraceEnd;
}

// The beam's position is found once per read: the status and its next change both come from it.
VgaBeam::StatusRead VgaBeam::readStatus(int64_t t) const {
    const Position p = at(t);
    const bool displayActive = p.line < timing_.displayedLines && p.intoLine < timing_.activeNs;
    const auto status = static_cast<uint8_t>((inRetrace(p.line) ? vga::kVerticalRetrace : 0) |
                                             (displayActive ? 0 : vga::kDisplayDisabled));
    return {status, nextStatusChange(t, p)};
}

int64_t VgaBeam::nextStatusChange(int64_t t, const Position& p) const {
    if (p.line < timing_.displayedLines) {
        // The max with t + 1 makes the result move forward even when rounding puts the edge at or
        // before t.
        if (p.intoLine < timing_.activeNs) return std::max(t + 1, timeOf(p.frame, p.line, timing_.activeNs));
        return std::max(t + 1, timeOf(p.frame, p.line + 1, 0));
    }
    // Below the display only the retrace edges and the next frame change anything.
    int64_t next = timeOf(p.frame + 1, 0, 0);
    for (const int line : {timing_.retraceStart, timing_.retraceEnd}) {
        const int64_t edge = timeOf(p.frame, line, 0);
        if (edge > t) next = std::min(next, edge);
    }
    return std::max(t + 1, next);
}

int VgaBeam::linesFinished(int64_t t) const {
    const Position p = at(t);
    // Once retrace has begun, the frame is handed to beginRetrace, so none of its lines count.
    if (p.line >= timing_.retraceStart) return 0;
    if (p.line >= timing_.displayedLines) return timing_.displayedLines;
    // The current line counts once its active part has passed.
    return p.line + (p.intoLine < timing_.activeNs ? 0 : 1);
}

int64_t VgaBeam::nextRetraceStart(int64_t t) const {
    const Position p = at(t);
    const int64_t thisFrame = timeOf(p.frame, timing_.retraceStart, 0);
    // Strictly after t: at the exact start, the next frame's start is returned.
    return thisFrame > t ? thisFrame : timeOf(p.frame + 1, timing_.retraceStart, 0);
}

}  // namespace pc
