// A MOD file dropped onto the page becomes the module that F2 loads, and F2 is pressed for one frame:
// on the contents page the magazine's own player switches to it at once; elsewhere it plays from
// the next F2 there.

export function attachDrop(target, onModule) {
  target.addEventListener('dragover', (event) => {
    event.preventDefault();
    event.dataTransfer.dropEffect = 'copy';
  });
  target.addEventListener('drop', async (event) => {
    event.preventDefault();
    const [file] = event.dataTransfer.files;
    if (file) onModule(file.name, new Uint8Array(await file.arrayBuffer()));
  });
}
