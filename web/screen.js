// The picture: each frame goes into a canvas of the mode's own size (320 x 200 or 360 x 240), which
// the page stretches over the 4:3 box that fills the window with pixelated scaling, so pixels stay
// sharp at any size; the browser's compositor does the scaling, not the page.

export class Screen {
  constructor(canvas) {
    this.canvas = canvas;
    this.context = canvas.getContext('2d', { willReadFrequently: true });
    this.shown = new Uint32Array(0); // the pixels on the canvas, to leave a repeated frame alone
  }

  // `picture`: { width, height, data } with RGBA bytes.
  show(picture) {
    const { width, height, data } = picture;
    if (width === 0 || height === 0) return;
    const pixels = new Uint32Array(data.buffer, data.byteOffset, width * height);
    if (width === this.canvas.width && height === this.canvas.height && samePixels(pixels, this.shown)) return;
    if (width !== this.canvas.width || height !== this.canvas.height) {
      this.canvas.width = width;
      this.canvas.height = height;
    }
    this.shown = pixels.slice();
    this.context.putImageData(new ImageData(data, width, height), 0, 0);
  }

  // The screen after the program: black, as the text mode it leaves shows here.
  clear() {
    this.context.clearRect(0, 0, this.canvas.width, this.canvas.height);
    this.shown = new Uint32Array(0);
  }

  // The last frame shown, as the canvas holds it: { width, height, pixels } with RGBA bytes.
  framePixels() {
    const { width, height } = this.canvas;
    return { width, height, pixels: new Uint8Array(this.context.getImageData(0, 0, width, height).data.buffer) };
  }
}

function samePixels(a, b) {
  if (a.length !== b.length) return false;
  for (let i = 0; i < a.length; ++i) {
    if (a[i] !== b[i]) return false;
  }
  return true;
}

export function toggleFullscreen(element) {
  if (document.fullscreenElement) document.exitFullscreen();
  else element.requestFullscreen().catch(() => {});
}
