// The deterministic mode: the program on a virtual clock, as fast as the page can run it, with the
// keys of a key script and no sound device, ending after frames= as the headless host's --frames
// does. The canvas at the retraces listed in shots= and every sample the card made are kept, so
// that the page's run can be compared with the headless host's byte for byte.

const sliceMs = 10; // the page gets the browser back this often

function nextTask() {
  return new Promise((resolve) => {
    const channel = new MessageChannel();
    channel.port1.onmessage = resolve;
    channel.port2.postMessage(null);
  });
}

function base64(bytes) {
  let text = '';
  for (let i = 0; i < bytes.length; i += 0x8000) {
    text += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
  }
  return btoa(text);
}

function joined(blocks) {
  const bytes = new Uint8Array(blocks.reduce((size, block) => size + block.byteLength, 0));
  let offset = 0;
  for (const block of blocks) {
    bytes.set(new Uint8Array(block.buffer, block.byteOffset, block.byteLength), offset);
    offset += block.byteLength;
  }
  return bytes;
}

export async function runDeterministic(program, screen, settings, keyScript, soundBlocks) {
  const shots = new Map();
  Object.assign(window.tamek2, {
    // { width, height, pixels }: the canvas at that retrace, RGBA bytes in base64.
    shot: (retrace) => {
      const shot = shots.get(retrace);
      return shot ? { ...shot, pixels: base64(shot.pixels) } : null;
    },
    samples: () => base64(joined(soundBlocks)),
  });
  program.start(settings.lines, keyScript);
  let sliceStart = performance.now();
  while (program.waiting) {
    const { retrace } = program.waiting;
    if (settings.shots.includes(retrace)) {
      screen.show(program.picture());
      shots.set(retrace, screen.framePixels());
    }
    if (performance.now() - sliceStart > sliceMs) {
      screen.show(program.picture());
      await nextTask();
      sliceStart = performance.now();
    }
    program.resume();
  }
}
