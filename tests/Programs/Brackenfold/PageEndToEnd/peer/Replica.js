// One replica of a shared document: the block store per client, item integration, pending
// structs and deletions, local transactions and the plain reading of maps and arrays.
import { Writer } from "./Bytes.js";
import { AnyContent, Branch, DeletedContent, TYPE_ARRAY, TYPE_MAP, TypeContent } from "./Content.js";
import { STRUCT_GC, STRUCT_ITEM, addToDeleteSet, decodeStateVector, decodeUpdate, encodeStateVector, writeDeleteSet, writeItemSlice } from "./Update.js";

const sameId = (a, b) => a === b || (a !== null && b !== null && a.client === b.client && a.clock === b.clock);

class Item {
  constructor(id, length, origin, rightOrigin, parent, parentKey, content) {
    this.id = id;
    this.length = length;
    this.origin = origin;
    this.rightOrigin = rightOrigin;
    this.left = null;
    this.right = null;
    this.parent = parent;
    this.parentKey = parentKey;
    this.content = content;
    this.deleted = false;
  }

  get lastId() {
    return { client: this.id.client, clock: this.id.clock + this.length - 1 };
  }
}

// A run of clocks whose content is gone (collected by its writer).
class GcRun {
  constructor(id, length) {
    this.id = id;
    this.length = length;
  }
}

// Index of the block holding `clock` in a client's list (blocks are contiguous from clock 0).
function findIndex(blocks, clock) {
  let low = 0;
  let high = blocks.length - 1;
  while (low <= high) {
    const middle = (low + high) >> 1;
    const block = blocks[middle];
    if (clock < block.id.clock) high = middle - 1;
    else if (clock >= block.id.clock + block.length) low = middle + 1;
    else return middle;
  }
  return -1;
}

function randomClientId() {
  const word = new Uint32Array(1);
  globalThis.crypto.getRandomValues(word);
  return word[0] === 0xffffffff ? 0 : word[0];
}

export class Replica {
  constructor({ clientId = randomClientId() } = {}) {
    this.clientId = clientId;
    this.clients = new Map();
    this.roots = new Map();
    this.pendingStructs = new Map();
    this.pendingDeletes = new Map();
    this.updateListeners = new Set();
    this.transaction = null;
  }

  // Called with (update bytes, origin) after every transaction that changed the document.
  onUpdate(listener) {
    this.updateListeners.add(listener);
    return () => this.updateListeners.delete(listener);
  }

  getMap(name) {
    return new MapRef(this, this.root(name, TYPE_MAP));
  }

  getArray(name) {
    return new ArrayRef(this, this.root(name, TYPE_ARRAY));
  }

  root(name, typeRef = null) {
    let branch = this.roots.get(name);
    if (!branch) this.roots.set(name, (branch = new Branch(typeRef, name)));
    if (branch.typeRef === null) branch.typeRef = typeRef;
    return branch;
  }

  // Plain form of every root type: a map unless it was read as an array or holds only a sequence.
  toJSON() {
    const result = {};
    for (const [name, branch] of this.roots) result[name] = branchToJSON(branch);
    return result;
  }

  stateVector() {
    const vector = new Map();
    for (const [client, blocks] of this.clients) {
      const last = blocks[blocks.length - 1];
      vector.set(client, last.id.clock + last.length);
    }
    return vector;
  }

  state(client) {
    const blocks = this.clients.get(client);
    if (!blocks) return 0;
    const last = blocks[blocks.length - 1];
    return last.id.clock + last.length;
  }

  encodeStateVector() {
    return encodeStateVector(this.stateVector());
  }

  // What a peer with the given encoded state vector lacks, as one update, with the delete set
  // of the whole store.
  encodeStateAsUpdate(encodedStateVector = new Uint8Array([0])) {
    const remote = encodedStateVector instanceof Map ? encodedStateVector : decodeStateVector(encodedStateVector);
    const writer = new Writer();
    this.writeBlocksSince(writer, remote);
    writeDeleteSet(writer, this.deleteSetOfStore());
    return writer.finish();
  }

  // Whether pending structs or deletions wait for clocks that have not arrived.
  get hasPending() {
    return this.pendingStructs.size > 0 || this.pendingDeletes.size > 0;
  }

  applyUpdate(bytes, origin = "remote") {
    const { structs, deleteSet } = decodeUpdate(bytes);
    this.transact(() => {
      for (const [client, list] of structs) {
        const waiting = this.pendingStructs.get(client) ?? [];
        this.pendingStructs.set(client, waiting.concat(list.filter((struct) => struct.kind !== "skip")).sort((a, b) => a.clock - b.clock));
      }
      for (const [client, ranges] of deleteSet) {
        for (const [start, end] of ranges) addToDeleteSet(this.pendingDeletes, client, start, end);
      }
      this.integratePending();
      this.applyPendingDeletes();
    }, origin);
  }

  // Runs `body` as one transaction; nested calls join the running one. What the body changed
  // before a failure is published too, so that no peer misses a change this replica holds.
  transact(body, origin = null) {
    if (this.transaction) return body(this.transaction);
    const transaction = { origin, before: this.stateVector(), deletions: new Map() };
    this.transaction = transaction;
    try {
      return body(transaction);
    } finally {
      this.transaction = null;
      this.publish(transaction);
    }
  }

  publish(transaction) {
    const writer = new Writer();
    const wroteBlocks = this.writeBlocksSince(writer, transaction.before);
    if (!wroteBlocks && transaction.deletions.size === 0) return;
    writeDeleteSet(writer, transaction.deletions);
    const update = writer.finish();
    for (const listener of [...this.updateListeners]) listener(update, transaction.origin);
  }

  writeBlocksSince(writer, remote) {
    const sections = [];
    for (const [client, blocks] of this.clients) {
      const clock = remote.get(client) ?? 0;
      if (this.state(client) > clock) sections.push([client, clock, blocks]);
    }
    sections.sort((a, b) => b[0] - a[0]);
    writer.varUint(sections.length);
    for (const [client, clock, blocks] of sections) {
      const first = Math.max(findIndex(blocks, clock), 0);
      const offset = Math.max(clock - blocks[first].id.clock, 0);
      writer.varUint(blocks.length - first);
      writer.varUint(client);
      writer.varUint(blocks[first].id.clock + offset);
      for (let i = first; i < blocks.length; i++) this.writeBlock(writer, blocks[i], i === first ? offset : 0);
    }
    return sections.length > 0;
  }

  writeBlock(writer, block, offset) {
    if (block instanceof GcRun) {
      writer.u8(0);
      writer.varUint(block.length - offset);
    } else {
      writeItemSlice(writer, block, offset);
    }
  }

  deleteSetOfStore() {
    const deleteSet = new Map();
    for (const [client, blocks] of this.clients) {
      for (const block of blocks) {
        if (block instanceof GcRun || block.deleted) addToDeleteSet(deleteSet, client, block.id.clock, block.id.clock + block.length);
      }
    }
    return deleteSet;
  }

  // --- the block store

  block(id) {
    const blocks = this.clients.get(id.client);
    if (!blocks) return null;
    const index = findIndex(blocks, id.clock);
    return index < 0 ? null : blocks[index];
  }

  append(block) {
    let blocks = this.clients.get(block.id.client);
    if (!blocks) this.clients.set(block.id.client, (blocks = []));
    blocks.push(block);
  }

  // Cuts an item so that a new item starts `offset` clocks into it; returns the right part.
  split(item, offset) {
    const { client, clock } = item.id;
    const right = new Item({ client, clock: clock + offset }, item.length - offset, { client, clock: clock + offset - 1 },
      item.rightOrigin, item.parent, item.parentKey, item.content.splitAt(offset));
    right.deleted = item.deleted;
    item.length = offset;
    right.left = item;
    right.right = item.right;
    if (right.right) right.right.left = right;
    item.right = right;
    if (right.parentKey !== null && right.parent.map.get(right.parentKey) === item) right.parent.map.set(right.parentKey, right);
    const blocks = this.clients.get(client);
    blocks.splice(findIndex(blocks, clock) + 1, 0, right);
    return right;
  }

  // The item that ends exactly at `id` (split when needed), or null when a collected run holds it.
  itemEndingAt(id) {
    const block = this.block(id);
    if (!(block instanceof Item)) return null;
    if (id.clock !== block.id.clock + block.length - 1) this.split(block, id.clock - block.id.clock + 1);
    return block;
  }

  itemStartingAt(id) {
    const block = this.block(id);
    if (!(block instanceof Item)) return null;
    return id.clock === block.id.clock ? block : this.split(block, id.clock - block.id.clock);
  }

  // --- remote structs and deletions

  missing(id) {
    return id !== null && id.clock >= this.state(id.client);
  }

  integratePending() {
    for (let progress = true; progress;) {
      progress = false;
      for (const [client, queue] of this.pendingStructs) {
        while (queue.length > 0) {
          const struct = queue[0];
          const state = this.state(client);
          if (struct.clock + struct.length <= state) {
            queue.shift();
            continue;
          }
          if (struct.clock > state) break;
          if (struct.kind === STRUCT_ITEM && (this.missing(struct.origin) || this.missing(struct.rightOrigin) || this.missing(struct.parentId))) break;
          this.integrateStruct(struct, state - struct.clock);
          queue.shift();
          progress = true;
        }
        if (queue.length === 0) this.pendingStructs.delete(client);
      }
    }
  }

  integrateStruct(struct, offset) {
    if (struct.kind === STRUCT_GC) {
      this.append(new GcRun({ client: struct.client, clock: struct.clock + offset }, struct.length - offset));
      return;
    }
    const item = new Item({ client: struct.client, clock: struct.clock }, struct.length, struct.origin, struct.rightOrigin, null, struct.parentKey, struct.content);
    this.resolveParent(item, struct);
    const remove = this.integrate(item, offset);
    if (!item.parent) {
      this.append(new GcRun(item.id, item.length));
      return;
    }
    this.append(item);
    if (remove) this.markDeleted(item);
  }

  resolveParent(item, struct) {
    if (item.origin) item.left = this.itemEndingAt(item.origin);
    if (item.rightOrigin) item.right = this.itemStartingAt(item.rightOrigin);
    if (struct.parentName !== null) {
      item.parent = this.root(struct.parentName);
    } else if (struct.parentId !== null) {
      const holder = this.block(struct.parentId);
      // A parent that is gone, or that is no shared type, leaves the item without a place.
      item.parent = holder instanceof Item && holder.content instanceof TypeContent ? holder.content.branch : null;
    } else {
      const neighbour = item.left ?? item.right;
      if (neighbour) {
        item.parent = neighbour.parent;
        item.parentKey = neighbour.parentKey;
      }
    }
  }

  applyPendingDeletes() {
    const waiting = this.pendingDeletes;
    this.pendingDeletes = new Map();
    for (const [client, ranges] of waiting) {
      const state = this.state(client);
      for (const [start, end] of ranges) {
        if (start < state) this.deleteRange(client, start, Math.min(end, state));
        if (end > state) addToDeleteSet(this.pendingDeletes, client, Math.max(start, state), end);
      }
    }
  }

  deleteRange(client, start, end) {
    const blocks = this.clients.get(client);
    let index = findIndex(blocks, start);
    if (blocks[index] instanceof Item && blocks[index].id.clock < start) {
      this.split(blocks[index], start - blocks[index].id.clock);
      index += 1;
    }
    for (; index < blocks.length && blocks[index].id.clock < end; index++) {
      const block = blocks[index];
      if (!(block instanceof Item)) continue;
      if (block.id.clock + block.length > end) this.split(block, end - block.id.clock);
      this.markDeleted(block);
    }
  }

  // --- integration

  // Places `item` among its parent's items so that every replica reaches the same order. Returns
  // true when the item is to be deleted once stored (its parent is deleted, or it is a map value
  // that a concurrent write of a larger client id overrides).
  integrate(item, offset) {
    if (offset > 0) {
      item.id = { client: item.id.client, clock: item.id.clock + offset };
      item.left = this.itemEndingAt({ client: item.id.client, clock: item.id.clock - 1 });
      item.origin = item.left ? item.left.lastId : null;
      item.content = item.content.splitAt(offset);
      item.length -= offset;
    }
    const parent = item.parent;
    if (!parent) return true;
    const { left, right } = item;
    if ((!left && (!right || right.left)) || (left && left.right !== right)) this.resolveConflicts(item);
    if (item.parentKey === null && item.left) item.parentKey = item.left.parentKey ?? item.right?.parentKey ?? null;

    if (item.left) {
      item.right = item.left.right;
      item.left.right = item;
    } else if (item.parentKey !== null) {
      item.right = oldestOfKey(parent, item.parentKey);
    } else {
      item.right = parent.start;
      parent.start = item;
    }
    if (item.right) {
      item.right.left = item;
    } else if (item.parentKey !== null) {
      parent.map.set(item.parentKey, item);
      if (item.left) this.markDeleted(item.left);
    }
    if (item.parentKey === null && !item.deleted && item.content.countable) parent.length += item.length;
    if (item.content instanceof DeletedContent) {
      addToDeleteSet(this.transaction.deletions, item.id.client, item.id.clock, item.id.clock + item.length);
      item.deleted = true;
    } else if (item.content instanceof TypeContent) {
      item.content.branch.item = item;
    }
    return (parent.item !== null && parent.item.deleted) || (item.parentKey !== null && item.right !== null);
  }

  resolveConflicts(item) {
    const parent = item.parent;
    let candidate;
    if (item.left) candidate = item.left.right;
    else if (item.parentKey !== null) candidate = oldestOfKey(parent, item.parentKey);
    else candidate = parent.start;
    let left = item.left;
    const beforeOrigin = new Set();
    let conflicting = new Set();
    for (; candidate && candidate !== item.right; candidate = candidate.right) {
      beforeOrigin.add(candidate);
      conflicting.add(candidate);
      if (sameId(candidate.origin, item.origin)) {
        if (candidate.id.client < item.id.client) {
          left = candidate;
          conflicting = new Set();
        } else if (sameId(candidate.rightOrigin, item.rightOrigin)) {
          break;
        }
      } else {
        if (!candidate.origin) break;
        const originItem = this.block(candidate.origin);
        if (!(originItem instanceof Item) || !beforeOrigin.has(originItem)) break;
        if (!conflicting.has(originItem)) {
          left = candidate;
          conflicting = new Set();
        }
      }
    }
    item.left = left;
  }

  markDeleted(item) {
    if (item.deleted) return;
    item.deleted = true;
    if (item.parentKey === null && item.content.countable) item.parent.length -= item.length;
    addToDeleteSet(this.transaction.deletions, item.id.client, item.id.clock, item.id.clock + item.length);
    if (item.content instanceof TypeContent) {
      const branch = item.content.branch;
      for (let child = branch.start; child; child = child.right) this.markDeleted(child);
      for (const entry of branch.map.values()) this.markDeleted(entry);
    }
  }

  // --- local writes (inside a transaction)

  newItem(parent, parentKey, left, right, content) {
    const id = { client: this.clientId, clock: this.state(this.clientId) };
    const item = new Item(id, content.length, left ? left.lastId : null, right ? right.id : null, parent, parentKey, content);
    item.left = left;
    item.right = right;
    this.integrate(item, 0);
    this.append(item);
    return item;
  }

  // Writes `values` as items after `left`: runs of plain values as one item each, every object
  // and array as a nested map or array filled in the same way.
  insertValues(parent, parentKey, left, right, values) {
    let run = [];
    const flush = () => {
      if (run.length === 0) return;
      left = this.newItem(parent, parentKey, left, right, new AnyContent(run));
      run = [];
    };
    for (const value of values) {
      if (!isNested(value)) {
        run.push(value instanceof PlainValue ? value.value : value);
        continue;
      }
      flush();
      left = this.newItem(parent, parentKey, left, right, new TypeContent(new Branch(Array.isArray(value) ? TYPE_ARRAY : TYPE_MAP)));
      fillBranch(this, left.content.branch, value);
    }
    flush();
    return left;
  }
}

function isNested(value) {
  return value !== null && typeof value === "object" && !(value instanceof Uint8Array) && !(value instanceof PlainValue);
}

function fillBranch(replica, branch, value) {
  if (Array.isArray(value)) {
    replica.insertValues(branch, null, null, null, value);
  } else {
    for (const [key, element] of Object.entries(value)) setKey(replica, branch, key, element);
  }
}

function setKey(replica, branch, key, value) {
  const left = branch.map.get(key) ?? null;
  const plain = value instanceof PlainValue ? value.value : value;
  if (isNested(value)) {
    const item = replica.newItem(branch, key, left, null, new TypeContent(new Branch(Array.isArray(value) ? TYPE_ARRAY : TYPE_MAP)));
    fillBranch(replica, item.content.branch, value);
    return item.content.branch;
  }
  replica.newItem(branch, key, left, null, new AnyContent([plain]));
  return null;
}

// Marks an object or array to be stored as one plain value instead of a nested map or array.
export class PlainValue {
  constructor(value) {
    this.value = value;
  }
}

function oldestOfKey(branch, key) {
  let item = branch.map.get(key) ?? null;
  while (item && item.left) item = item.left;
  return item;
}

function lastValue(item) {
  const values = item.content.values();
  return values[values.length - 1];
}

function valueToJSON(value) {
  return value instanceof Branch ? branchToJSON(value) : value;
}

function isMapBranch(branch) {
  return branch.typeRef === TYPE_MAP || (branch.typeRef === null && branch.map.size > 0);
}

function branchToJSON(branch) {
  if (isMapBranch(branch)) {
    const result = {};
    for (const [key, item] of branch.map) {
      if (!item.deleted) Object.defineProperty(result, key, { value: valueToJSON(lastValue(item)), enumerable: true, writable: true, configurable: true });
    }
    return result;
  }
  return liveValues(branch).map(valueToJSON);
}

function liveValues(branch) {
  const values = [];
  for (let item = branch.start; item; item = item.right) {
    if (!item.deleted && item.content.countable) values.push(...item.content.values());
  }
  return values;
}

function wrap(replica, value) {
  if (!(value instanceof Branch)) return value;
  return value.typeRef === TYPE_ARRAY ? new ArrayRef(replica, value) : new MapRef(replica, value);
}

// A nested or root map. Writes join the running transaction or make one of their own.
export class MapRef {
  constructor(replica, branch) {
    this.replica = replica;
    this.branch = branch;
  }

  get(key) {
    const item = this.branch.map.get(key);
    return item && !item.deleted ? wrap(this.replica, lastValue(item)) : undefined;
  }

  has(key) {
    const item = this.branch.map.get(key);
    return Boolean(item && !item.deleted);
  }

  keys() {
    return [...this.branch.map].filter(([, item]) => !item.deleted).map(([key]) => key);
  }

  // A plain value, or an object or array written as a nested map or array (the document form).
  // Returns the nested map or array when one was made.
  set(key, value) {
    return this.replica.transact(() => wrap(this.replica, setKey(this.replica, this.branch, key, value)));
  }

  delete(key) {
    this.replica.transact(() => {
      const item = this.branch.map.get(key);
      if (item) this.replica.markDeleted(item);
    });
  }

  toJSON() {
    return branchToJSON(this.branch);
  }
}

export class ArrayRef {
  constructor(replica, branch) {
    this.replica = replica;
    this.branch = branch;
  }

  get length() {
    return this.branch.length;
  }

  get(index) {
    return wrap(this.replica, liveValues(this.branch)[index]);
  }

  // Inserts the values at `index`; returns the nested maps and arrays made for objects and arrays.
  insert(index, values) {
    if (!Number.isInteger(index) || index < 0 || index > this.branch.length) throw new RangeError(`Index ${index} is outside of the range of an array`);
    if (values.length === 0) return [];
    return this.replica.transact(() => {
      const left = this.itemBefore(index);
      const right = left ? left.right : this.branch.start;
      const last = this.replica.insertValues(this.branch, null, left, right, values);
      const made = [];
      for (let item = last; item && item !== left; item = item.left) {
        if (item.content instanceof TypeContent) made.unshift(wrap(this.replica, item.content.branch));
      }
      return made;
    });
  }

  push(values) {
    return this.insert(this.branch.length, values);
  }

  delete(index, count = 1) {
    if (!Number.isInteger(index) || index < 0 || count < 0 || index + count > this.branch.length) throw new RangeError("Length exceeded");
    if (count === 0) return;
    this.replica.transact(() => {
      let item = this.itemBefore(index);
      item = item ? item.right : this.branch.start;
      while (count > 0 && item) {
        if (!item.deleted && item.content.countable) {
          if (item.length > count) this.replica.split(item, count);
          count -= item.length;
          this.replica.markDeleted(item);
        }
        item = item.right;
      }
    });
  }

  // The live item that ends exactly `index` elements into the array (split when needed).
  itemBefore(index) {
    if (index === 0) return null;
    for (let item = this.branch.start; item; item = item.right) {
      if (item.deleted || !item.content.countable) continue;
      if (index <= item.length) {
        if (index < item.length) this.replica.split(item, index);
        return item;
      }
      index -= item.length;
    }
    throw new RangeError(`Index ${index} is outside of the range of an array`);
  }

  toJSON() {
    return branchToJSON(this.branch);
  }
}
