// The byte primitives every binary form of the document is built from: unsigned and signed
// var-ints, length-prefixed buffers and strings, and the binary form of plain values. Works on
// Uint8Array only, so that the same module runs in the browser and in node.

// A read that cannot go on. `kind` is one of "InvalidVarInt", "EndOfBuffer", "UnexpectedValue",
// "InvalidJSON"; `wanted` is the number of bytes an EndOfBuffer read needed.
export class ReadError extends Error {
  constructor(kind, detail, wanted) {
    super(detail ? `${kind}: ${detail}` : kind);
    this.name = "ReadError";
    this.kind = kind;
    if (wanted !== undefined) this.wanted = wanted;
  }
}

const utf8Encoder = new TextEncoder();
const utf8Decoder = new TextDecoder("utf-8");
const MAX_SAFE = Number.MAX_SAFE_INTEGER;

export class Writer {
  constructor(capacity = 1024) {
    this.bytes = new Uint8Array(capacity);
    this.length = 0;
  }

  reserve(extra) {
    if (this.length + extra <= this.bytes.length) return;
    const grown = new Uint8Array(Math.max(this.bytes.length * 2, this.length + extra));
    grown.set(this.bytes.subarray(0, this.length));
    this.bytes = grown;
  }

  u8(value) {
    this.reserve(1);
    this.bytes[this.length++] = value & 0xff;
  }

  raw(bytes) {
    this.reserve(bytes.length);
    this.bytes.set(bytes, this.length);
    this.length += bytes.length;
  }

  // Unsigned var-int of a Number up to 2^53 - 1, or of a BigInt up to 2^64 - 1.
  varUint(value) {
    if (typeof value === "bigint") {
      while (value >= 0x80n) {
        this.u8(Number(value & 0x7fn) | 0x80);
        value >>= 7n;
      }
      this.u8(Number(value));
      return;
    }
    if (!Number.isInteger(value) || value < 0 || value > MAX_SAFE) throw new RangeError(`not an unsigned integer: ${value}`);
    while (value >= 0x80) {
      this.u8((value % 0x80) | 0x80);
      value = Math.floor(value / 0x80);
    }
    this.u8(value);
  }

  // Signed var-int: sign in bit 6 of the first byte, which carries the low 6 bits of |value|.
  varInt(value) {
    const negative = value < 0;
    let magnitude = Math.abs(value);
    this.u8((magnitude > 0x3f ? 0x80 : 0) | (negative ? 0x40 : 0) | (magnitude % 0x40));
    magnitude = Math.floor(magnitude / 0x40);
    while (magnitude > 0) {
      this.u8((magnitude > 0x7f ? 0x80 : 0) | (magnitude % 0x80));
      magnitude = Math.floor(magnitude / 0x80);
    }
  }

  buffer(bytes) {
    this.varUint(bytes.length);
    this.raw(bytes);
  }

  string(text) {
    this.buffer(utf8Encoder.encode(text));
  }

  any(value) {
    writeAny(this, value);
  }

  finish() {
    return this.bytes.slice(0, this.length);
  }
}

export class Reader {
  constructor(bytes) {
    this.bytes = bytes instanceof Uint8Array ? bytes : new Uint8Array(bytes);
    this.position = 0;
  }

  get remaining() {
    return this.bytes.length - this.position;
  }

  u8() {
    if (this.position >= this.bytes.length) throw new ReadError("EndOfBuffer", "", 1);
    return this.bytes[this.position++];
  }

  exact(count) {
    if (count > this.remaining) throw new ReadError("EndOfBuffer", `${count} bytes wanted`, count);
    const bytes = this.bytes.subarray(this.position, this.position + count);
    this.position += count;
    return bytes;
  }

  // Up to 11 bytes; byte k lands at bit 7k modulo 32, and what falls beyond 32 bits is lost.
  varUint32() {
    let value = 0;
    for (let k = 0; k < 11; k++) {
      const byte = this.u8();
      if (k === 10 && byte & 0x80) throw new ReadError("InvalidVarInt");
      value = (value | ((byte & 0x7f) << ((7 * k) % 32))) >>> 0;
      if (!(byte & 0x80)) return value;
    }
    throw new ReadError("InvalidVarInt");
  }

  // The 64-bit reader, as a Number (exact up to 2^53 - 1).
  varUint64() {
    let value = 0n;
    for (let k = 0; k < 11; k++) {
      const byte = this.u8();
      if (k === 10 && byte & 0x80) throw new ReadError("InvalidVarInt");
      value |= BigInt(byte & 0x7f) << BigInt((7 * k) % 64);
      if (!(byte & 0x80)) return Number(BigInt.asUintN(64, value));
    }
    throw new ReadError("InvalidVarInt");
  }

  varInt() {
    const first = this.u8();
    const negative = (first & 0x40) !== 0;
    let magnitude = BigInt(first & 0x3f);
    let byte = first;
    for (let k = 1; byte & 0x80; k++) {
      byte = this.u8();
      if (k === 10 && byte & 0x80) throw new ReadError("InvalidVarInt");
      magnitude |= BigInt(byte & 0x7f) << BigInt((7 * k - 1) % 64);
    }
    const value = Number(BigInt.asUintN(64, magnitude));
    return negative && value !== 0 ? -value : value;
  }

  buffer() {
    return this.exact(this.varUint32());
  }

  string() {
    return utf8Decoder.decode(this.buffer());
  }

  any() {
    return readAny(this);
  }
}

// The 32-bit form a number takes when it holds the value exactly, as writers choose it.
function isFloat32(value) {
  return Math.fround(value) === value;
}

export function writeAny(writer, value) {
  if (value === null) writer.u8(126);
  else if (value === undefined) writer.u8(127);
  else if (value === true) writer.u8(120);
  else if (value === false) writer.u8(121);
  else if (typeof value === "number") writeNumber(writer, value);
  else if (typeof value === "bigint") {
    const view = new DataView(new ArrayBuffer(8));
    view.setBigInt64(0, BigInt.asIntN(64, value));
    writer.u8(122);
    writer.raw(new Uint8Array(view.buffer));
  } else if (typeof value === "string") {
    writer.u8(119);
    writer.string(value);
  } else if (value instanceof Uint8Array) {
    writer.u8(116);
    writer.buffer(value);
  } else if (Array.isArray(value)) {
    writer.u8(117);
    writer.varUint(value.length);
    for (const element of value) writeAny(writer, element);
  } else if (typeof value === "object") {
    const entries = Object.entries(value);
    writer.u8(118);
    writer.varUint(entries.length);
    for (const [key, element] of entries) {
      writer.string(key);
      writeAny(writer, element);
    }
  } else {
    throw new TypeError(`no plain value for a ${typeof value}`);
  }
}

function writeNumber(writer, value) {
  const truncated = Math.trunc(value);
  if (truncated === value && Math.abs(truncated) <= MAX_SAFE) {
    writer.u8(125);
    writer.varInt(truncated);
    return;
  }
  const view = new DataView(new ArrayBuffer(8));
  if (isFloat32(value)) {
    view.setFloat32(0, value);
    writer.u8(124);
    writer.raw(new Uint8Array(view.buffer, 0, 4));
  } else {
    view.setFloat64(0, value);
    writer.u8(123);
    writer.raw(new Uint8Array(view.buffer));
  }
}

function view(reader, count) {
  const bytes = reader.exact(count);
  return new DataView(bytes.buffer, bytes.byteOffset, count);
}

// Every element needs at least one byte, so a count beyond what is left ends in EndOfBuffer
// without reserving room for it first.
export function checkCount(reader, count) {
  if (count > reader.remaining) throw new ReadError("EndOfBuffer", `${count} elements announced`, 1);
}

export function readAny(reader) {
  const tag = reader.u8();
  switch (tag) {
    case 127: return undefined;
    case 126: return null;
    case 125: return reader.varInt();
    case 124: return view(reader, 4).getFloat32(0);
    case 123: return view(reader, 8).getFloat64(0);
    case 122: return view(reader, 8).getBigInt64(0);
    case 121: return false;
    case 120: return true;
    case 119: return reader.string();
    case 118: {
      const count = reader.varUint64();
      checkCount(reader, count);
      const map = {};
      for (let i = 0; i < count; i++) {
        const key = reader.string();
        setEntry(map, key, readAny(reader));
      }
      return map;
    }
    case 117: {
      const count = reader.varUint64();
      checkCount(reader, count);
      const array = [];
      for (let i = 0; i < count; i++) array.push(readAny(reader));
      return array;
    }
    case 116: return reader.buffer().slice();
    default: throw new ReadError("UnexpectedValue", `plain value tag ${tag}`);
  }
}

// A key such as "__proto__" becomes an entry of its own, never the object's prototype.
export function setEntry(object, key, value) {
  Object.defineProperty(object, key, { value, enumerable: true, writable: true, configurable: true });
}

// Plain values as JSON text (the JSON content kind) and back.
export function anyToJsonText(value) {
  return JSON.stringify(value, (key, element) => {
    if (typeof element === "bigint") return Number(element);
    if (element instanceof Uint8Array) return Array.from(element);
    return element === undefined ? null : element;
  });
}

export function anyFromJsonText(text) {
  try {
    return JSON.parse(text);
  } catch (error) {
    throw new ReadError("InvalidJSON", error.message);
  }
}
