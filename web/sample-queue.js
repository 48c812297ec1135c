// The sound between the page and the audio thread: blocks of 16-bit stereo samples queue up and are
// played as float frames. Playing starts (and starts again after running dry) only once `targetFrames`
// are queued, so that a busy page does not break the sound up; while playing, one frame is dropped
// or repeated now and then to keep the queue near its target, which follows the small difference
// between the wall clock that paces the program and the clock of the sound device.

export class SampleQueue {
  constructor(targetFrames, toleranceFrames) {
    this.targetFrames = targetFrames;
    this.toleranceFrames = toleranceFrames;
    this.blocks = []; // Int16Array, interleaved left and right
    this.offset = 0; // samples of blocks[0] already played
    this.queuedFrames = 0;
    this.playing = false;
  }

  push(block) {
    this.blocks.push(block);
    this.queuedFrames += block.length / 2;
  }

  // Fills `left` and `right` (equal lengths); silence where nothing is queued.
  pull(left, right) {
    if (!this.playing && this.queuedFrames >= this.targetFrames) this.playing = true;
    let frames = left.length;
    let written = 0;
    if (this.playing) {
      if (this.queuedFrames > this.targetFrames + this.toleranceFrames) this.skipFrame();
      const low = this.queuedFrames < this.targetFrames - this.toleranceFrames;
      if (low && this.queuedFrames > 0 && frames > 1) frames -= 1;
      written = this.take(left, right, frames);
      if (written < frames) this.playing = false;
      else if (frames < left.length) written = this.repeatLast(left, right, written);
    }
    left.fill(0, written);
    right.fill(0, written);
  }

  take(left, right, frames) {
    let written = 0;
    while (written < frames && this.blocks.length > 0) {
      const block = this.blocks[0];
      while (written < frames && this.offset < block.length) {
        left[written] = block[this.offset] / 32768;
        right[written] = block[this.offset + 1] / 32768;
        this.offset += 2;
        written += 1;
      }
      if (this.offset === block.length) this.dropBlock();
    }
    this.queuedFrames -= written;
    return written;
  }

  skipFrame() {
    this.offset += 2;
    this.queuedFrames -= 1;
    if (this.offset === this.blocks[0].length) this.dropBlock();
  }

  repeatLast(left, right, written) {
    left[written] = left[written - 1];
    right[written] = right[written - 1];
    return written + 1;
  }

  dropBlock() {
    this.blocks.shift();
    this.offset = 0;
  }
}
