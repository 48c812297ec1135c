// The page's address as the program's command line: "?n" or "?4" are DOS switches, as typed after
// the program's name; "port=240" puts the card at 240h (--gus-port) and gives the program the
// switch that makes it look there ("4"); "memory=512" is the host's --memory. The
// deterministic mode ("?deterministic&keys=run.keys&frames=900&shots=100,500") runs on a virtual
// clock with a key script instead of the keyboard, keeps the pictures of the retraces in shots= and
// ends after the frame count.

const hostOptions = { port: '--gus-port', memory: '--memory', frames: '--frames' };

// Returns { lines, deterministic, keyScript, shots, error }: `lines` are the host options and
// switches one a line for web_run, `keyScript` the address of a key script or null.
export function readAddress(search) {
  const settings = { lines: [], deterministic: false, keyScript: null, shots: [], error: null };
  for (const [name, value] of new URLSearchParams(search)) {
    const fail = () => (settings.error = `bad setting in the address: ${name}${value === '' ? '' : '=' + value}`);
    if (name === 'deterministic') {
      if (value === '') settings.deterministic = true;
      else fail();
    } else if (name === 'keys') {
      if (value !== '') settings.keyScript = value;
      else fail();
    } else if (name === 'shots') {
      if (/^\d+(,\d+)*$/.test(value)) settings.shots = value.split(',').map(Number);
      else fail();
    } else if (Object.hasOwn(hostOptions, name)) {
      settings.lines.push(`${hostOptions[name]}=${value}`);
      if (name === 'port' && /^2[0-6]0$/.test(value)) settings.lines.push(value[1]);
    } else if (value === '' && name !== '' && !name.startsWith('-')) {
      settings.lines.push(name);
    } else {
      fail();
    }
  }
  if ((settings.keyScript !== null || settings.shots.length > 0) && !settings.deterministic) {
    settings.error = 'keys= and shots= need the deterministic mode';
  }
  return settings;
}
