import { createCipheriv, createDecipheriv } from 'node:crypto';

// A text goes as it is, anything else as its JSON.
export const textOf = (data) => (typeof data === 'string' ? data : JSON.stringify(data));

export function jsonOrText(text) {
  try {
    return JSON.parse(text);
  } catch {
    return text;
  }
}

const tripleDes = (key) => (Buffer.byteLength(key) === 16 ? 'des-ede-cbc' : 'des-ede3-cbc');
const run = (cipher, bytes) => Buffer.concat([cipher.update(bytes), cipher.final()]);

export function seal(data, key, iv) {
  return run(createCipheriv(tripleDes(key), key, iv), textOf(data)).toString('base64');
}

// The text inside, or undefined where this is no envelope under this key.
export function unseal(envelope, key, iv) {
  if (typeof envelope !== 'string' || !/^[A-Za-z0-9+/]{11,}={0,2}$/.test(envelope)) return undefined;
  try {
    const bytes = run(createDecipheriv(tripleDes(key), key, iv), Buffer.from(envelope, 'base64'));
    return new TextDecoder('utf-8', { fatal: true }).decode(bytes);
  } catch {
    return undefined;
  }
}

// A record is written before it is disposed, so its flag, and that of every record inside it, goes out false.
export function holdsDisposedRecord(data) {
  if (typeof data !== 'object' || data === null) return false;
  if (data.disposedValue === true) return true;
  return Object.values(data).some(holdsDisposedRecord);
}

// The platform API's cipher.
export function sealForApi(data, { apiKey, apiIv }) {
  return run(createCipheriv('aes-256-cbc', apiKey, Buffer.from(apiIv, 'base64')), textOf(data)).toString('base64');
}
