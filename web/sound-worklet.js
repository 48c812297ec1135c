// The audio thread's end of the sound: plays the card's blocks from a SampleQueue.
import { SampleQueue } from './sample-queue.js';

class CardSound extends AudioWorkletProcessor {
  constructor(options) {
    super();
    const { targetFrames, toleranceFrames } = options.processorOptions;
    this.queue = new SampleQueue(targetFrames, toleranceFrames);
    this.port.onmessage = (event) => this.queue.push(event.data);
  }

  process(inputs, outputs) {
    const [left, right] = outputs[0];
    this.queue.pull(left, right);
    return true;
  }
}

registerProcessor('card-sound', CardSound);
