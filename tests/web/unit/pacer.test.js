import assert from 'node:assert/strict';
import { test } from 'node:test';
import { Pacer } from '../../../web/pacer.js';

// A program whose frames last 1000 / refreshHz ms each.
function programAt(refreshHz) {
  return {
    waiting: { timeMs: 0, refreshHz },
    frames: 0,
    resume() {
      this.frames += 1;
      this.waiting = { timeMs: (this.frames * 1000) / refreshHz, refreshHz };
    },
  };
}

test('frames follow the mode, not the screen, and stay within a frame of the wall clock', () => {
  for (const [screenHz, modeHz] of [[60, 70.09], [60, 59.98], [120, 70.09], [144, 59.98], [50, 70.09]]) {
    const pacer = new Pacer();
    const program = programAt(modeHz);
    const startMs = 1234.5;
    for (let refresh = 0; refresh <= screenHz * 10; ++refresh) {
      const wallMs = startMs + (refresh * 1000) / screenHz;
      pacer.runDueFrames(wallMs, program, 6);
      const lagMs = wallMs - startMs - program.waiting.timeMs;
      assert.ok(lagMs >= -1e-9 && lagMs < 1000 / modeHz + 1e-9, `${screenHz}/${modeHz}: lag ${lagMs} ms`);
    }
    assert.ok(Math.abs(program.frames - modeHz * 10) <= 1, `${screenHz}/${modeHz}: ${program.frames} frames`);
  }
});

test('a short stall is caught up, a long one starts afresh', () => {
  const pacer = new Pacer({ largestLagMs: 100 });
  const program = programAt(59.98);
  pacer.runDueFrames(0, program, 100);
  assert.equal(program.frames, 0);
  pacer.runDueFrames(80, program, 100); // the frames due by now run together
  assert.equal(program.frames, 4);
  pacer.runDueFrames(5080, program, 100); // five seconds hidden: on from here, none to catch up
  assert.equal(program.frames, 4);
  pacer.runDueFrames(5080 + 1000 / 59.98, program, 100);
  assert.equal(program.frames, 5);
});

test('no more frames than allowed run at one screen refresh', () => {
  const pacer = new Pacer({ largestLagMs: 100 });
  const program = programAt(70.09);
  pacer.runDueFrames(0, program, 3);
  pacer.runDueFrames(90, program, 3);
  assert.equal(program.frames, 3);
});

test('an ended program runs no frames', () => {
  const pacer = new Pacer();
  assert.equal(pacer.runDueFrames(1000, { waiting: null, resume: () => assert.fail('resumed') }, 6), 0);
});
