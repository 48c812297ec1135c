import assert from 'node:assert/strict';
import { test } from 'node:test';
import { readAddress } from '../../../web/address.js';

test('switches and host settings become the lines of a command line', () => {
  for (const [search, lines] of [
    ['', []],
    ['?n', ['n']],
    ['?n&4', ['n', '4']],
    ['?4', ['4']], // the program looks at 240h, the card stays at 220h: no music, as on DOS
    ['?port=240', ['--gus-port=240', '4']],
    ['?port=200', ['--gus-port=200', '0']],
    ['?port=270', ['--gus-port=270']], // no switch for it: the host's parser refuses the port
    ['?memory=512', ['--memory=512']],
    ['?port=', ['--gus-port=']], // the host's parser reports the missing value
  ]) {
    const settings = readAddress(search);
    assert.deepEqual(settings.lines, lines, search);
    assert.equal(settings.error, null, search);
    assert.equal(settings.deterministic, false, search);
  }
});

test('the deterministic mode takes a key script, a frame count and the retraces to keep', () => {
  const settings = readAddress('?deterministic&keys=fixtures/run.keys&frames=900&shots=100,2000&n');
  assert.deepEqual(settings, {
    lines: ['--frames=900', 'n'],
    deterministic: true,
    keyScript: 'fixtures/run.keys',
    shots: [100, 2000],
    error: null,
  });
});

test('anything else in the address is an error', () => {
  for (const search of ['?keys=run.keys', '?shots=100', '?deterministic&shots=1,x', '?deterministic=1',
    '?--frames=10', '?toString=1', '?n=1', '?keys=']) {
    assert.notEqual(readAddress(search).error, null, search);
  }
});
