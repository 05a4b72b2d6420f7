import zlib from 'node:zlib';

const kCrcTable = Uint32Array.from({ length: 256 }, (_, crc) => {
  for (let bit = 0; bit < 8; bit++) crc = crc & 1 ? 0xedb88320 ^ (crc >>> 1) : crc >>> 1;
  return crc;
});

function crc32(data) {
  let crc = ~0;
  for (let i = 0; i < data.length; i++) crc = kCrcTable[(crc ^ data[i]) & 0xff] ^ (crc >>> 8);
  return ~crc >>> 0;
}

const u16 = (value) => Buffer.from([value & 0xff, value >>> 8]);
const u32 = (value) => Buffer.concat([u16(value & 0xffff), u16(value >>> 16)]);

/** A zip archive of [name, bytes] pairs. Every entry is dated 1980-01-01, so equal input gives equal bytes. */
export function zip(entries) {
  const [kVersion, kUtf8Names, kStored, kDeflated, kDate] = [20, 0x800, 0, 8, 0x21];
  const files = [];
  const directory = [];
  let offset = 0;
  for (const [text, data] of entries) {
    const name = Buffer.from(text);
    const deflated = zlib.deflateRawSync(data);
    const [method, body] = deflated.length < data.length * 0.97 ? [kDeflated, deflated] : [kStored, data];
    const header = Buffer.concat([
      ...[kVersion, kUtf8Names, method, 0, kDate].map(u16),
      ...[crc32(data), body.length, data.length].map(u32),
      ...[name.length, 0].map(u16),
    ]);
    const file = Buffer.concat([u32(0x04034b50), header, name, body]);
    files.push(file);
    directory.push(u32(0x02014b50), u16(kVersion), header, Buffer.alloc(10), u32(offset), name);
    offset += file.length;
  }
  const index = Buffer.concat(directory);
  const end = [u32(0x06054b50), u32(0), u16(entries.length), u16(entries.length), u32(index.length), u32(offset), u16(0)];
  return Buffer.concat([...files, index, ...end]);
}
