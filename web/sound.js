// The card's sound through Web Audio: an AudioContext at the card's own rate (the browser resamples
// to the device) and an AudioWorklet that plays the blocks the program renders at each retrace.
// Browsers let a page start sound only after a click or a key: start() is called then, once the
// program has run to its first frame and so made its first block, whose rate the context takes.

const bufferSeconds = 0.12; // queued before playing starts: a busy page has that long to catch up
const toleranceSeconds = 0.04;
const largestPendingBlocks = 200; // kept while the worklet loads

export class SoundOutput {
  constructor() {
    this.context = null;
    this.node = null;
    this.analyser = null;
    this.rate = 0;
    this.pending = [];
    this.started = false;
  }

  // A block of interleaved 16-bit stereo samples at `rate` frames a second; kept until start().
  play(block, rate) {
    if (rate !== this.rate) this.changeRate(rate);
    if (this.node) {
      this.node.port.postMessage(block, [block.buffer]);
    } else if (this.pending.length < largestPendingBlocks) {
      this.pending.push(block);
    }
  }

  // Called from a click or key: browsers start sound only then.
  start() {
    this.started = true;
    if (!this.context && this.rate) this.open();
    else if (this.context && this.context.state === 'suspended') this.context.resume();
  }

  changeRate(rate) {
    this.close();
    this.rate = rate;
    if (this.started) this.open();
  }

  open() {
    const rate = this.rate;
    const context = new AudioContext({ sampleRate: rate });
    this.context = context;
    context.audioWorklet.addModule('sound-worklet.js').then(() => {
      if (this.context !== context) return;
      this.node = new AudioWorkletNode(context, 'card-sound', {
        numberOfInputs: 0,
        outputChannelCount: [2],
        processorOptions: {
          targetFrames: Math.round(rate * bufferSeconds),
          toleranceFrames: Math.round(rate * toleranceSeconds),
        },
      });
      this.analyser = context.createAnalyser();
      this.node.connect(context.destination);
      this.node.connect(this.analyser);
      for (const block of this.pending) this.node.port.postMessage(block, [block.buffer]);
      this.pending = [];
    });
  }

  close() {
    if (this.context) this.context.close();
    this.context = null;
    this.node = null;
    this.analyser = null;
    this.pending = [];
  }

  state() {
    return this.context ? this.context.state : 'none';
  }

  // The root mean square of what is playing now, 0 for silence.
  level() {
    if (!this.analyser) return 0;
    const samples = new Float32Array(this.analyser.fftSize);
    this.analyser.getFloatTimeDomainData(samples);
    return Math.sqrt(samples.reduce((sum, sample) => sum + sample * sample, 0) / samples.length);
  }
}
