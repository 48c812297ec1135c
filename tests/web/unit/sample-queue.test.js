import assert from 'node:assert/strict';
import { test } from 'node:test';
import { SampleQueue } from '../../../web/sample-queue.js';

// Stereo frames whose left sample counts up from `first` and whose right one is its negative.
function block(first, frames) {
  const samples = new Int16Array(frames * 2);
  for (let i = 0; i < frames; ++i) [samples[i * 2], samples[i * 2 + 1]] = [first + i, -(first + i)];
  return samples;
}

function pull(queue, frames) {
  const [left, right] = [new Float32Array(frames), new Float32Array(frames)];
  queue.pull(left, right);
  return { left: Array.from(left, (value) => Math.round(value * 32768)), right: Array.from(right, (value) => Math.round(value * 32768)) };
}

const counting = (first, count) => Array.from({ length: count }, (_, i) => first + i);

test('nothing plays until the target is queued, then the frames come in order across blocks', () => {
  const queue = new SampleQueue(8, 100);
  queue.push(block(1, 5));
  assert.deepEqual(pull(queue, 4).left, [0, 0, 0, 0]);
  queue.push(block(6, 5));
  const out = pull(queue, 6);
  assert.deepEqual(out.left, counting(1, 6));
  assert.deepEqual(out.right, counting(1, 6).map((value) => -value));
  assert.deepEqual(pull(queue, 4).left, [7, 8, 9, 10]);
});

test('running dry gives silence and waits for the target again', () => {
  const queue = new SampleQueue(4, 100);
  queue.push(block(1, 6));
  assert.deepEqual(pull(queue, 8).left, [1, 2, 3, 4, 5, 6, 0, 0]);
  queue.push(block(7, 3));
  assert.deepEqual(pull(queue, 3).left, [0, 0, 0]);
  queue.push(block(10, 1));
  assert.deepEqual(pull(queue, 4).left, [7, 8, 9, 10]);
});

test('a queue above its target drops a frame, one below it repeats one', () => {
  const above = new SampleQueue(4, 2);
  above.push(block(1, 10));
  assert.deepEqual(pull(above, 3).left, [2, 3, 4]);
  const below = new SampleQueue(4, 2);
  below.push(block(1, 4));
  assert.deepEqual(pull(below, 3).left, [1, 2, 3]);
  assert.deepEqual(pull(below, 2).left, [4, 4]); // one frame queued against a target of four
});
