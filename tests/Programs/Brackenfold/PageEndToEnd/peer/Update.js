// Version 1 updates: client sections of structs (items, collected runs, skips) followed by a
// delete set; state vectors; and the writer of one item slice.
import { Reader, Writer } from "./Bytes.js";
import { readContent } from "./Content.js";

export const STRUCT_GC = "gc";
export const STRUCT_SKIP = "skip";
export const STRUCT_ITEM = "item";

function readId(reader) {
  return { client: reader.varUint32(), clock: reader.varUint32() };
}

function writeId(writer, id) {
  writer.varUint(id.client);
  writer.varUint(id.clock);
}

// Delete set: Map client -> array of [start, end) ranges, as written (not sorted or merged).
export function readDeleteSet(reader) {
  const deleteSet = new Map();
  const clients = reader.varUint32();
  for (let i = 0; i < clients; i++) {
    const client = reader.varUint32();
    const count = reader.varUint32();
    const ranges = [];
    for (let r = 0; r < count; r++) {
      const start = reader.varUint32();
      const length = reader.varUint32();
      ranges.push([start, (start + length) >>> 0]);
    }
    deleteSet.set(client, ranges);
  }
  return deleteSet;
}

// Sorts and merges touching or overlapping ranges.
export function squashRanges(ranges) {
  const sorted = [...ranges].sort((a, b) => a[0] - b[0]);
  const merged = [];
  for (const [start, end] of sorted) {
    const last = merged[merged.length - 1];
    if (last && start <= last[1]) last[1] = Math.max(last[1], end);
    else merged.push([start, end]);
  }
  return merged;
}

function rangesInOrder(ranges) {
  return ranges.every((range, i) => i === 0 || range[0] >= ranges[i - 1][1]);
}

export function writeDeleteSet(writer, deleteSet) {
  const clients = [...deleteSet].filter(([, ranges]) => ranges.length > 0);
  writer.varUint(clients.length);
  for (const [client, written] of clients) {
    const ranges = rangesInOrder(written) ? written : squashRanges(written);
    writer.varUint(client);
    writer.varUint(ranges.length);
    for (const [start, end] of ranges) {
      writer.varUint(start);
      writer.varUint(end - start);
    }
  }
}

export function addToDeleteSet(deleteSet, client, start, end) {
  if (start >= end) return;
  let ranges = deleteSet.get(client);
  if (!ranges) deleteSet.set(client, (ranges = []));
  const last = ranges[ranges.length - 1];
  if (last && last[0] <= end && start <= last[1]) {
    last[0] = Math.min(last[0], start);
    last[1] = Math.max(last[1], end);
  } else {
    ranges.push([start, end]);
  }
}

// State vector: Map client -> next expected clock.
export function encodeStateVector(stateVector) {
  const writer = new Writer(64);
  writer.varUint(stateVector.size);
  for (const [client, clock] of stateVector) {
    writer.varUint(client);
    writer.varUint(clock);
  }
  return writer.finish();
}

export function decodeStateVector(bytes) {
  const reader = bytes instanceof Reader ? bytes : new Reader(bytes);
  const stateVector = new Map();
  const count = reader.varUint32();
  for (let i = 0; i < count; i++) {
    const client = reader.varUint64();
    stateVector.set(client, reader.varUint32());
  }
  return stateVector;
}

// Decodes a whole update before anything of it reaches a document, so a read error leaves the
// document untouched. Result: { structs: Map client -> structs in clock order, deleteSet }.
export function decodeUpdate(bytes) {
  const reader = new Reader(bytes);
  const structs = new Map();
  const sections = reader.varUint32();
  for (let s = 0; s < sections; s++) {
    const count = reader.varUint32();
    const client = reader.varUint32();
    let clock = reader.varUint32();
    let list = structs.get(client);
    if (!list) structs.set(client, (list = []));
    for (let i = 0; i < count; i++) {
      const info = reader.u8();
      if (info === 0 || info === 10) {
        const length = reader.varUint32();
        list.push({ kind: info === 0 ? STRUCT_GC : STRUCT_SKIP, client, clock, length });
        clock = (clock + length) >>> 0;
        continue;
      }
      const item = { kind: STRUCT_ITEM, client, clock, origin: null, rightOrigin: null, parentName: null, parentId: null, parentKey: null };
      if (info & 0x80) item.origin = readId(reader);
      if (info & 0x40) item.rightOrigin = readId(reader);
      if (!(info & 0xc0)) {
        if (reader.varUint32() === 1) item.parentName = reader.string();
        else item.parentId = readId(reader);
        if (info & 0x20) item.parentKey = reader.string();
      }
      item.content = readContent(reader, info & 0x0f);
      item.length = item.content.length;
      if (item.length === 0) continue;
      list.push(item);
      clock = (clock + item.length) >>> 0;
    }
  }
  return { structs, deleteSet: readDeleteSet(reader) };
}

// Writes the slice of an integrated item from `offset` to its end.
export function writeItemSlice(writer, item, offset) {
  const content = item.content;
  let info = content.ref;
  const origin = offset > 0 ? { client: item.id.client, clock: item.id.clock + offset - 1 } : item.origin;
  if (origin) info |= 0x80;
  if (item.rightOrigin) info |= 0x40;
  if (item.parentKey !== null) info |= 0x20;
  writer.u8(info);
  if (origin) writeId(writer, origin);
  if (item.rightOrigin) writeId(writer, item.rightOrigin);
  if (!origin && !item.rightOrigin) {
    const parent = item.parent;
    if (parent.item) {
      writer.varUint(0);
      writeId(writer, parent.item.id);
    } else {
      writer.varUint(1);
      writer.string(parent.name);
    }
    if (item.parentKey !== null) writer.string(item.parentKey);
  }
  content.write(writer, offset, item.length - 1);
}
