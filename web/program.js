// The program in its WebAssembly module (src/host/web_host.cpp): one run at a time, stopped at
// every retrace until resume() is called. While it waits, its picture can be read and keys queued.

export class Program {
  constructor(module, { onSound, onEnd }) {
    this.module = module;
    this.waiting = null; // { retrace, timeMs, refreshHz, resume } while stopped at a retrace
    this.retrace = 0; // the last retrace the program reached
    module.onRetrace = (retrace, timeMs, refreshHz, resume) => {
      this.retrace = retrace;
      this.waiting = { retrace, timeMs, refreshHz, resume };
    };
    module.onSound = onSound;
    module.onProgramEnd = (returnCode, message) => {
      this.waiting = null;
      onEnd(returnCode, message);
    };
  }

  // Runs the program up to its first retrace. `lines`: host options and switches, one a line.
  start(lines, keyScript = '') {
    this.withStrings([lines.join('\n'), keyScript], (options, script) => this.module._web_run(options, script));
  }

  // Runs the program up to its next retrace, or to its end.
  resume() {
    const { resume } = this.waiting;
    this.waiting = null;
    resume();
  }

  // The frame shown at the retrace it waits in: { width, height, data } with RGBA bytes.
  picture() {
    const pointer = this.module._web_picture();
    const width = this.module._web_picture_width();
    const height = this.module._web_picture_height();
    const data = new Uint8ClampedArray(this.module.HEAPU8.buffer, pointer, width * height * 4);
    return { width, height, data };
  }

  // A KeyboardEvent.code going down or up; false for a key the PC keyboard does not have.
  key(code, pressed) {
    return this.withStrings([code], (name) => this.module._web_key(name, pressed ? 1 : 0)) !== 0;
  }

  releaseKeys() {
    this.module._web_release_keys();
  }

  // Calls `call` with the strings copied into the module's memory. (Not ccall: it takes any call made
  // while the program waits for one that waits too.)
  withStrings(strings, call) {
    const pointers = strings.map((text) => {
      const size = this.module.lengthBytesUTF8(text) + 1;
      const pointer = this.module._malloc(size);
      this.module.stringToUTF8(text, pointer, size);
      return pointer;
    });
    try {
      return call(...pointers);
    } finally {
      pointers.forEach((pointer) => this.module._free(pointer));
    }
  }

  // Replaces the module that F2 loads and presses F2.
  replaceModule(bytes) {
    this.module.FS.writeFile('/issue/tamek2.003', bytes);
    this.module._web_reload_module();
  }
}
