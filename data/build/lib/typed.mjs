// The big-endian typed encoding the program reads: 32-bit integers, 16-bit characters, one-byte
// booleans, and strings as a 16-bit byte count followed by modified UTF-8.

/** The modified UTF-8 bytes of a text: U+0000 as C0 80, each UTF-16 code unit on its own. */
export function modifiedUtf8(text) {
  const bytes = [];
  for (let i = 0; i < text.length; i++) {
    const c = text.charCodeAt(i);
    if (c >= 0x01 && c <= 0x7f) {
      bytes.push(c);
    } else if (c <= 0x7ff) {
      bytes.push(0xc0 | (c >> 6), 0x80 | (c & 0x3f));
    } else {
      bytes.push(0xe0 | (c >> 12), 0x80 | ((c >> 6) & 0x3f), 0x80 | (c & 0x3f));
    }
  }
  return bytes;
}

/** Collects typed values into a byte buffer. */
export class TypedWriter {
  constructor() {
    this.bytes = [];
  }

  int(value) {
    this.bytes.push((value >>> 24) & 0xff, (value >>> 16) & 0xff, (value >>> 8) & 0xff, value & 0xff);
    return this;
  }

  byte(value) {
    this.bytes.push(value & 0xff);
    return this;
  }

  boolean(value) {
    return this.byte(value ? 1 : 0);
  }

  char(ch) {
    if (ch.length !== 1) throw new Error(`not one UTF-16 code unit: ${ch}`);
    const c = ch.charCodeAt(0);
    this.bytes.push(c >> 8, c & 0xff);
    return this;
  }

  string(text) {
    const encoded = modifiedUtf8(text);
    if (encoded.length > 0xffff) throw new Error(`string of ${encoded.length} bytes is too long`);
    this.bytes.push(encoded.length >> 8, encoded.length & 0xff);
    for (const b of encoded) this.bytes.push(b);
    return this;
  }

  toBuffer() {
    return Buffer.from(this.bytes);
  }
}
