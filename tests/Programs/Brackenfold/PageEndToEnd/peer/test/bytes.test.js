import { test } from "node:test";
import assert from "node:assert/strict";
import { ReadError, Reader, Writer } from "../Bytes.js";

const hex = (bytes) => Array.from(bytes, (byte) => byte.toString(16).padStart(2, "0").toUpperCase()).join(" ");
const bytesOf = (text) => Uint8Array.from(text.split(" ").filter(Boolean), (pair) => parseInt(pair, 16));
const written = (write) => {
  const writer = new Writer(1);
  write(writer);
  return hex(writer.finish());
};
const readError = (kind, wanted) => (error) => error instanceof ReadError && error.kind === kind && (wanted === undefined || error.wanted === wanted);

test("unsigned and signed var-ints are written seven bits at a time", () => {
  const unsigned = [[0, "00"], [127, "7F"], [128, "80 01"], [300, "AC 02"], [16384, "80 80 01"], [2 ** 32 - 1, "FF FF FF FF 0F"]];
  for (const [value, bytes] of unsigned) {
    assert.equal(written((w) => w.varUint(value)), bytes, `${value}`);
    assert.equal(new Reader(bytesOf(bytes)).varUint32(), value >>> 0);
  }
  const signed = [[0, "00"], [1, "01"], [-1, "41"], [63, "3F"], [64, "80 01"], [-64, "C0 01"], [100, "A4 01"], [-300, "EC 04"], [2 ** 53 - 1, "BF FF FF FF FF FF FF 1F"]];
  for (const [value, bytes] of signed) {
    assert.equal(written((w) => w.varInt(value)), bytes, `${value}`);
    assert.equal(new Reader(bytesOf(bytes)).varInt(), value);
  }
});

test("var-int readers stop at eleven bytes and at the end of the input", () => {
  // The eleventh byte lands at bit 70 modulo 64.
  assert.equal(new Reader(bytesOf("80 80 80 80 80 80 80 80 80 80 01")).varUint64(), 64);
  assert.throws(() => new Reader(bytesOf("80 80 80 80 80 80 80 80 80 80 80")).varUint64(), readError("InvalidVarInt"));
  assert.throws(() => new Reader(bytesOf("80 80 80 80 80 80 80 80 80 80 80")).varUint32(), readError("InvalidVarInt"));
  assert.throws(() => new Reader(bytesOf("80")).varUint32(), readError("EndOfBuffer", 1));
  assert.throws(() => new Reader(bytesOf("80 80")).varUint64(), readError("EndOfBuffer", 1));
  // A 64-bit value read by the 32-bit reader keeps only what lands inside 32 bits.
  assert.equal(new Reader(bytesOf("80 80 80 80 10")).varUint32(), 0);
  assert.equal(new Reader(bytesOf("40")).varInt(), 0, "negative zero reads as zero");
});

test("plain values take their binary forms", () => {
  const cases = [
    [null, "7E"], [undefined, "7F"], [true, "78"], [false, "79"],
    [0, "7D 00"], [5, "7D 05"], [-1, "7D 41"], [64, "7D 80 01"], [-64, "7D C0 01"],
    [2 ** 53 - 1, "7D BF FF FF FF FF FF FF 1F"], [-(2 ** 53 - 1), "7D FF FF FF FF FF FF FF 1F"],
    [2 ** 53, "7C 5A 00 00 00"], [0.5, "7C 3F 00 00 00"], [1.5, "7C 3F C0 00 00"], [Infinity, "7C 7F 80 00 00"],
    [0.1, "7B 3F B9 99 99 99 99 99 9A"], [1e300, "7B 7E 37 E4 3C 88 00 75 9C"],
    [1n, "7A 00 00 00 00 00 00 00 01"], [-2n, "7A FF FF FF FF FF FF FF FE"],
    ["abc", "77 03 61 62 63"], [new Uint8Array([1, 2]), "74 02 01 02"],
    [[1, "a"], "75 02 7D 01 77 01 61"], [{ a: null }, "76 01 01 61 7E"], [[], "75 00"], [{}, "76 00"],
  ];
  for (const [value, bytes] of cases) {
    assert.equal(written((w) => w.any(value)), bytes, String(value));
    assert.deepEqual(new Reader(bytesOf(bytes)).any(), value, bytes);
  }
  assert.equal(written((w) => w.any(-0)), "7D 00");
  assert.ok(Number.isNaN(new Reader(bytesOf(written((w) => w.any(NaN)))).any()));
  assert.equal(written((w) => w.any(NaN)).slice(0, 2), "7B");
});

test("plain values that cannot be read name the fault", () => {
  const cases = [
    ["", "EndOfBuffer", 1], ["73", "UnexpectedValue"], ["00", "UnexpectedValue"], ["80", "UnexpectedValue"],
    ["77 05 61 62", "EndOfBuffer", 5], ["7B 00 00 00 00 00 00 00", "EndOfBuffer", 8], ["7C 00", "EndOfBuffer", 4],
    // A count far beyond the input ends the read instead of reserving room for it.
    ["75 FF FF FF FF 0F", "EndOfBuffer", 1], ["76 02 01 61 7E", "EndOfBuffer", 1],
  ];
  for (const [bytes, kind, wanted] of cases) {
    assert.throws(() => new Reader(bytesOf(bytes)).any(), readError(kind, wanted), bytes);
  }
});

test("a map read with a repeated key keeps the later value, and odd keys stay plain entries", () => {
  assert.deepEqual(new Reader(bytesOf("76 02 01 61 7D 01 01 61 7D 02")).any(), { a: 2 });
  const odd = new Reader(bytesOf("76 01 09 5F 5F 70 72 6F 74 6F 5F 5F 7D 01")).any();
  assert.deepEqual(Object.keys(odd), ["__proto__"]);
  assert.equal(Object.getPrototypeOf(odd), Object.prototype);
  const text = "h\u00e9\u{1F600}";
  assert.deepEqual(new Reader(bytesOf(written((w) => w.any({ [text]: text })))).any(), { [text]: text });
});
