// The screens in front of the picture: loading, "click to start", the end of a reading, and errors.

export class Overlay {
  constructor(element) {
    this.element = element;
    this.text = element.querySelector('.text');
    this.detail = element.querySelector('.detail');
  }

  show(kind, text, detail = '') {
    this.element.dataset.kind = kind;
    this.text.textContent = text;
    this.detail.textContent = detail;
    this.element.hidden = false;
  }

  hide() {
    this.element.hidden = true;
  }

  get kind() {
    return this.element.hidden ? 'none' : this.element.dataset.kind;
  }
}
