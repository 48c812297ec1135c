// The picture: each frame goes into a canvas of the mode's own size (320 x 200 or 360 x 240), which
// is drawn scaled up by whole pixels into the visible canvas; the browser then scales that smoothly
// to the 4:3 box that fills the window. Pixels stay sharp and evenly sized at any window size.

export class Screen {
  constructor(display, frame) {
    this.display = display;
    this.frame = frame;
    this.frameContext = frame.getContext('2d', { willReadFrequently: true });
    this.displayContext = display.getContext('2d');
    new ResizeObserver(() => this.layout()).observe(display);
  }

  // `picture`: { width, height, data } with RGBA bytes.
  show(picture) {
    if (picture.width === 0 || picture.height === 0) return;
    if (picture.width !== this.frame.width || picture.height !== this.frame.height) {
      this.frame.width = picture.width;
      this.frame.height = picture.height;
      this.layout();
    }
    this.frameContext.putImageData(new ImageData(picture.data, picture.width, picture.height), 0, 0);
    this.present();
  }

  layout() {
    const box = this.display.getBoundingClientRect();
    const scaleX = Math.max(1, Math.ceil((box.width * devicePixelRatio) / this.frame.width));
    const scaleY = Math.max(1, Math.ceil((box.height * devicePixelRatio) / this.frame.height));
    if (this.display.width !== this.frame.width * scaleX || this.display.height !== this.frame.height * scaleY) {
      this.display.width = this.frame.width * scaleX;
      this.display.height = this.frame.height * scaleY;
      this.present();
    }
  }

  present() {
    this.displayContext.imageSmoothingEnabled = false;
    this.displayContext.drawImage(this.frame, 0, 0, this.display.width, this.display.height);
  }

  // The screen after the program: black, as the text mode it leaves shows here.
  clear() {
    this.displayContext.clearRect(0, 0, this.display.width, this.display.height);
  }

  // The last frame shown, as the canvas holds it: { width, height, pixels } with RGBA bytes.
  framePixels() {
    const { width, height } = this.frame;
    return { width, height, pixels: new Uint8Array(this.frameContext.getImageData(0, 0, width, height).data.buffer) };
  }
}

export function toggleFullscreen(element) {
  if (document.fullscreenElement) document.exitFullscreen();
  else element.requestFullscreen().catch(() => {});
}
