// Frames at the display mode's own rate, whatever the screen's refresh: the next frame is run once
// the wall clock has reached its emulated end. Several frames may run in one screen refresh (the
// screen shows the last) or none (it keeps the picture). Emulated time so never runs ahead of the
// wall clock and stays within a frame of it; when it has fallen further behind (a hidden tab, a
// stall) it starts afresh from now instead of hurrying to catch up.

export class Pacer {
  constructor({ largestLagMs = 100 } = {}) {
    this.largestLagMs = largestLagMs;
    this.originMs = null; // wall time of emulated time 0
  }

  // True when the frame after the one at `emulatedMs` (which lasts `periodMs`) is due at `wallMs`.
  isDue(wallMs, emulatedMs, periodMs) {
    if (this.originMs === null || wallMs - (this.originMs + emulatedMs) > this.largestLagMs) {
      this.originMs = wallMs - emulatedMs;
    }
    return this.originMs + emulatedMs + periodMs <= wallMs;
  }

  // Runs the frames of `program` ({ waiting: { timeMs, refreshHz } or null, resume() }) that are due
  // at `wallMs`, at most `largest`; returns how many ran.
  runDueFrames(wallMs, program, largest) {
    let frames = 0;
    while (program.waiting && frames < largest) {
      const { timeMs, refreshHz } = program.waiting;
      if (!this.isDue(wallMs, timeMs, 1000 / refreshHz)) break;
      program.resume();
      frames += 1;
    }
    return frames;
  }

  // Forget the clock: the next frame is due at once (a new run, a page shown again).
  restart() {
    this.originMs = null;
  }
}
