import { test } from "node:test";
import assert from "node:assert/strict";
import { Writer } from "../Bytes.js";
import { UnsupportedContent } from "../Content.js";
import { Replica } from "../Replica.js";
import { decodeUpdate, encodeStateVector, readDeleteSet, writeDeleteSet } from "../Update.js";
import { Reader } from "../Bytes.js";
import { bytesOf, hex, readError, recordingReplica } from "./helpers.js";

test("client 1 setting k to 5 in root writes the known update", () => {
  const replica = recordingReplica(1);
  replica.getMap("root").set("k", 5);
  assert.equal(hex(replica.sent[0]), "01 01 01 00 28 01 04 72 6F 6F 74 01 6B 01 7D 05 00");
  assert.equal(hex(replica.encodeStateAsUpdate()), "01 01 01 00 28 01 04 72 6F 6F 74 01 6B 01 7D 05 00");
});

test("known updates read into the values they hold", () => {
  const cases = [
    // A map's value is the last value of its item: the last character of a string content.
    ["a string under a root key", "01 01 05 00 24 01 04 72 6F 6F 74 01 6B 02 61 62 00", { root: { k: "b" } }],
    ["an update of nothing", "00 00", {}],
    ["client 1 setting k to 5", "01 01 01 00 28 01 04 72 6F 6F 74 01 6B 01 7D 05 00", { root: { k: 5 } }],
  ];
  for (const [what, bytes, expected] of cases) {
    const replica = new Replica({ clientId: 9 });
    replica.applyUpdate(bytesOf(bytes));
    assert.deepEqual(replica.toJSON(), expected, what);
    assert.equal(hex(replica.encodeStateAsUpdate()), bytes, what);
  }
});

test("a tail slice starts after the clocks the receiver has, with its left origin", () => {
  const replica = new Replica({ clientId: 9 });
  // Client 1 at clock 0: the string "héllo" in the root sequence "t".
  replica.applyUpdate(bytesOf("01 01 01 00 04 01 01 74 06 68 C3 A9 6C 6C 6F 00"));
  assert.deepEqual(replica.toJSON(), { t: ["h", "é", "l", "l", "o"] });
  assert.equal(hex(replica.encodeStateAsUpdate(encodeStateVector(new Map([[1, 2]])))), "01 01 01 02 84 01 01 03 6C 6C 6F 00");

  const partial = new Replica({ clientId: 8 });
  partial.applyUpdate(bytesOf("01 01 01 00 04 01 01 74 03 68 C3 A9 00"));
  partial.applyUpdate(replica.encodeStateAsUpdate(partial.encodeStateVector()));
  assert.deepEqual(partial.toJSON(), replica.toJSON());
});

test("sections are written highest client first and two sections of one client read as one list", () => {
  const replica = new Replica({ clientId: 9 });
  replica.applyUpdate(bytesOf("02 01 03 00 28 01 01 6D 01 61 01 7D 01 01 07 00 28 01 01 6D 01 62 01 7D 02 00"));
  assert.equal(hex(replica.encodeStateAsUpdate()).slice(0, 8), "02 01 07");
  const split = new Replica({ clientId: 9 });
  split.applyUpdate(bytesOf("02 01 03 00 28 01 01 6D 01 61 01 7D 01 01 03 01 28 01 01 6D 01 62 01 7D 02 00"));
  assert.deepEqual(split.toJSON(), { m: { a: 1, b: 2 } });
});

test("updates that cannot be read name the fault and change nothing", () => {
  const cases = [
    ["a content reference of 10", "01 01 01 00 8A 01 00", readError("UnexpectedValue")],
    ["a content reference of 12", "01 01 01 00 2C 01 04 72 6F 6F 74 01 6B", readError("UnexpectedValue")],
    ["the end right after the section header", "01 01 01 00", readError("EndOfBuffer", 1)],
    ["a string longer than the input", "01 01 01 00 24 01 04 72 6F 6F 74 01 6B 09 61", readError("EndOfBuffer", 9)],
    ["a move", "01 01 01 00 0B 01 04 72 6F 6F 74 83 01 01 00 00", (error) => error instanceof UnsupportedContent && /move/.test(error.message)],
    ["an embedded value", "01 01 01 00 05 01 04 72 6F 6F 74 02 31 32 00", (error) => error instanceof UnsupportedContent && /embedded/.test(error.message)],
    ["a nested text", "01 01 01 00 27 01 04 72 6F 6F 74 01 74 02 00", (error) => error instanceof UnsupportedContent && /text/.test(error.message)],
  ];
  for (const [what, bytes, fault] of cases) {
    const replica = new Replica({ clientId: 9 });
    replica.getMap("root").set("kept", true);
    const before = hex(replica.encodeStateAsUpdate());
    assert.throws(() => replica.applyUpdate(bytesOf(bytes)), fault, what);
    assert.equal(hex(replica.encodeStateAsUpdate()), before, what);
  }
});

test("an item of an empty string is dropped and the next struct keeps its clock", () => {
  const { structs } = decodeUpdate(bytesOf("01 02 01 00 04 01 01 74 00 04 01 01 74 01 61 00"));
  assert.deepEqual(structs.get(1).map((struct) => [struct.clock, struct.length]), [[0, 1]]);
});

test("delete sets are written in order, squashed when out of order, and read as written", () => {
  const written = (deleteSet) => {
    const writer = new Writer();
    writeDeleteSet(writer, deleteSet);
    return hex(writer.finish());
  };
  assert.equal(written(new Map([[7, [[4, 9]]]])), "01 07 01 04 05");
  assert.equal(written(new Map([[7, [[0, 2], [5, 6]]]])), "01 07 02 00 02 05 01");
  const unsorted = [[5, 6], [0, 2]];
  assert.equal(written(new Map([[7, unsorted]])), "01 07 02 00 02 05 01");
  assert.deepEqual(unsorted, [[5, 6], [0, 2]], "the set itself is not changed");
  assert.equal(written(new Map([[7, [[10, 12], [2, 5], [5, 8], [11, 20]]]])), "01 07 02 02 06 0A 0A");
  // A client listed twice keeps its later list; a count of 0 gives an empty list.
  assert.deepEqual(readDeleteSet(new Reader(bytesOf("03 07 01 00 01 07 01 04 02 09 00"))), new Map([[7, [[4, 6]]], [9, []]]));
});

test("an item whose parent is gone is kept as a collected run", () => {
  // Client 1: a deleted entry at clock 0, then an entry whose parent is that item.
  const replica = new Replica({ clientId: 9 });
  replica.applyUpdate(bytesOf("01 02 01 00 21 01 01 72 01 61 01 28 00 01 00 01 78 01 7D 01 00"));
  assert.deepEqual(replica.toJSON(), { r: {} });
  assert.equal(hex(replica.encodeStateAsUpdate()), "01 02 01 00 21 01 01 72 01 61 01 00 01 01 01 01 00 02");
});
