import { test } from "node:test";
import assert from "node:assert/strict";
import { PlainValue, Replica } from "../Replica.js";
import { documentObject, weakReference } from "../DocumentForm.js";
import { deliver, hex, random, recordingReplica } from "./helpers.js";

// Both replicas end alike, whichever of the two delivery orders each sees.
function assertConverge(make, expected) {
  for (const order of [[0, 1], [1, 0]]) {
    const writers = make();
    const reader = new Replica({ clientId: 99 });
    for (const index of order) deliver(reader, writers[index].sent);
    assert.deepEqual(reader.toJSON(), expected, `delivery order ${order}`);
  }
  const [a, b] = make();
  deliver(a, b.sent);
  deliver(b, a.sent);
  assert.deepEqual(a.toJSON(), expected);
  assert.deepEqual(b.toJSON(), expected);
}

function pair(edit1, edit2) {
  const one = recordingReplica(1);
  const two = recordingReplica(2);
  edit1(one);
  edit2(two);
  return [one, two];
}

test("two peers converge on their edits over both delivery orders", () => {
  const make = () => pair(
    (r) => { r.getMap("root").set("a", 1); r.getArray("list").push(["x", "y"]); },
    (r) => { r.getMap("root").set("b", { nested: [1, 2] }); r.getArray("list").push(["z"]); },
  );
  assertConverge(make, { root: { a: 1, b: { nested: [1, 2] } }, list: ["x", "y", "z"] });
});

test("concurrent writes of one key keep the larger client's value on every replica", () => {
  for (const previous of [false, true]) {
    const make = () => {
      const one = recordingReplica(1);
      const two = recordingReplica(2);
      if (previous) {
        one.getMap("root").set("k", "old");
        deliver(two, one.sent);
        one.sent = [];
      }
      one.getMap("root").set("k", "one");
      two.getMap("root").set("k", "two");
      return [one, two];
    };
    const [one, two] = make();
    deliver(one, two.sent);
    deliver(two, one.sent);
    assert.deepEqual(one.toJSON(), { root: { k: "two" } }, `over a previous value: ${previous}`);
    assert.deepEqual(two.toJSON(), { root: { k: "two" } }, `over a previous value: ${previous}`);
    assert.equal(hex(one.encodeStateAsUpdate()), hex(two.encodeStateAsUpdate()));
  }
});

test("concurrent inserts at one place are ordered by client id, whatever the arrival order", () => {
  for (const first of [1, 2]) {
    const base = recordingReplica(5);
    base.getArray("list").push(["a", "c"]);
    const one = recordingReplica(1);
    const two = recordingReplica(2);
    deliver(one, base.sent);
    deliver(two, base.sent);
    one.getArray("list").insert(1, ["one"]);
    two.getArray("list").insert(1, ["two"]);
    const reader = new Replica({ clientId: 9 });
    deliver(reader, base.sent);
    deliver(reader, first === 1 ? [...one.sent, ...two.sent] : [...two.sent, ...one.sent]);
    assert.deepEqual(reader.toJSON().list, ["a", "one", "two", "c"], `client ${first} first`);
  }
  // Three clients appending at the end of an empty array.
  const writers = [3, 1, 2].map((id) => {
    const replica = recordingReplica(id);
    replica.getArray("list").push([`c${id}`]);
    return replica;
  });
  for (const order of [[0, 1, 2], [2, 1, 0], [1, 2, 0]]) {
    const reader = new Replica({ clientId: 9 });
    for (const index of order) deliver(reader, writers[index].sent);
    assert.deepEqual(reader.toJSON().list, ["c1", "c2", "c3"], `order ${order}`);
  }
});

test("updates that arrive before the clocks they build on wait, then integrate", () => {
  const writer = recordingReplica(1);
  const list = writer.getArray("list");
  list.push([1]);
  list.push([2]);
  writer.getMap("root").set("k", "v");
  list.delete(0);
  const [first, second, third, deletion] = writer.sent;

  const reader = new Replica({ clientId: 9 });
  reader.applyUpdate(deletion);
  reader.applyUpdate(third);
  reader.applyUpdate(second);
  assert.ok(reader.hasPending);
  assert.deepEqual(reader.toJSON(), {}, "nothing integrates before clock 0 arrives");
  reader.applyUpdate(first);
  assert.equal(reader.hasPending, false);
  assert.deepEqual(reader.toJSON(), writer.toJSON());
  assert.deepEqual(writer.toJSON(), { list: [2], root: { k: "v" } });

  // An item whose left neighbour comes from another client waits for that client.
  const one = recordingReplica(1);
  one.getArray("list").push(["a"]);
  const two = recordingReplica(2);
  deliver(two, one.sent);
  two.getArray("list").push(["b"]);
  const late = new Replica({ clientId: 9 });
  deliver(late, two.sent);
  assert.ok(late.hasPending);
  deliver(late, one.sent);
  assert.deepEqual(late.toJSON(), { list: ["a", "b"] });
});

test("deletes of keys, runs and nested objects reach the other replica", () => {
  const writer = recordingReplica(1);
  const root = writer.getMap("root");
  const list = writer.getArray("list");
  list.push([1, 2, 3, 4, 5]);
  root.set("gone", "soon");
  const nested = root.set("object", { inner: { value: 1 }, keep: true });
  const reader = new Replica({ clientId: 9 });
  deliver(reader, writer.sent);

  writer.transact(() => {
    list.delete(1, 3);
    root.delete("gone");
    nested.delete("inner");
  });
  assert.equal(list.length, 2);
  deliver(reader, writer.sent.slice(-1));
  assert.deepEqual(reader.toJSON(), { list: [1, 5], root: { object: { keep: true } } });
  assert.equal(hex(reader.encodeStateAsUpdate()), hex(writer.encodeStateAsUpdate()));

  // A write onto a map that another replica deleted meanwhile ends deleted too.
  const other = recordingReplica(2);
  deliver(other, writer.sent);
  other.getMap("root").get("object").set("late", 1);
  writer.getMap("root").delete("object");
  deliver(other, writer.sent.slice(-1));
  deliver(writer, other.sent);
  assert.deepEqual(writer.toJSON(), other.toJSON());
  assert.deepEqual(writer.toJSON().root, {});
});

test("a delete set that arrives before the items it names is applied when they come", () => {
  const writer = recordingReplica(1);
  writer.getArray("list").push(["a", "b", "c"]);
  writer.getArray("list").delete(1);
  const reader = new Replica({ clientId: 9 });
  reader.applyUpdate(writer.sent[1]);
  assert.ok(reader.hasPending);
  reader.applyUpdate(writer.sent[0]);
  assert.equal(reader.hasPending, false);
  assert.deepEqual(reader.toJSON(), { list: ["a", "c"] });
});

test("objects are written in the document form and read back as plain values", () => {
  const writer = recordingReplica(1);
  const level = documentObject("BFLevel", { Name: "Ground", Elevation: 0.1, Origin: [0, 0, 3.5] }, "0123456789ABCDEF0123456789ABCDEF");
  const building = documentObject("BFBuilding", {
    Levels: [level],
    KeyPlan: weakReference("BFKeyPlan", "FEDCBA9876543210FEDCBA9876543210"),
    Raw: new PlainValue({ kept: ["as", "one", "value"] }),
  }, "00000000000000000000000000000001");
  const root = writer.getMap("root");
  const made = root.set("building", building);
  assert.equal(made.get("Levels").get(0).get("_type"), "BFLevel");
  assert.deepEqual(made.get("KeyPlan").toJSON(), { _weakType: "BFKeyPlan", _weakTarget: "FEDCBA9876543210FEDCBA9876543210" });
  assert.equal(writer.sent.length, 1, "one transaction, one update");

  const reader = new Replica({ clientId: 9 });
  deliver(reader, writer.sent);
  const read = reader.getMap("root").toJSON().building;
  assert.deepEqual(read, { ...building, Raw: { kept: ["as", "one", "value"] } });
  assert.equal(reader.getMap("root").get("building").get("Raw").kept.length, 3, "a plain value is no nested map");
  assert.equal(reader.getMap("root").get("building").get("Levels").get(0).get("Origin").length, 3);
});

test("a fresh replica that applies the whole document holds the same document", () => {
  const writer = recordingReplica(1);
  const list = writer.getArray("list");
  list.push([1, 2, 3]);
  list.insert(1, [{ a: 1 }, "b"]);
  list.delete(0, 2);
  writer.getMap("root").set("k", [1, [2, 3]]);
  const copy = new Replica({ clientId: 2 });
  copy.applyUpdate(writer.encodeStateAsUpdate());
  assert.deepEqual(copy.toJSON(), writer.toJSON());
  assert.deepEqual(copy.stateVector(), writer.stateVector());
  // Nothing is missing, and the delete set names the value 1 (clock 0) and the nested map with its
  // entry (clocks 3 and 4).
  assert.equal(hex(copy.encodeStateAsUpdate(writer.encodeStateVector())), "00 01 01 02 00 01 03 02");
});

test("writes out of range fail before anything changes", () => {
  const writer = recordingReplica(1);
  const list = writer.getArray("list");
  list.push(["a"]);
  assert.throws(() => list.insert(2, ["b"]), /Index 2 is outside/);
  assert.throws(() => list.delete(0, 2), /Length exceeded/);
  list.insert(0, []);
  list.delete(0, 0);
  assert.equal(writer.sent.length, 1);
  assert.deepEqual(writer.toJSON(), { list: ["a"] });
});

// Random edits on three replicas, exchanged in random orders and random batches.
test("replicas converge after random concurrent edits and random delivery", () => {
  for (let seed = 1; seed <= 25; seed++) {
    const next = random(seed);
    const pick = (n) => Math.floor(next() * n);
    const replicas = [7, 3, 11].map(recordingReplica);
    const delivered = replicas.map(() => replicas.map(() => 0));
    for (let round = 0; round < 30; round++) {
      const replica = replicas[pick(3)];
      const list = replica.getArray("list");
      const map = replica.getMap("root");
      const choice = pick(6);
      if (choice === 0 && list.length > 0) list.delete(pick(list.length), 1);
      else if (choice === 1) map.set(`k${pick(3)}`, round);
      else if (choice === 2) map.delete(`k${pick(3)}`);
      else if (choice === 3) map.set("obj", { round, list: [round] });
      else list.insert(pick(list.length + 1), pick(2) ? [round, round + 0.5] : [{ round }]);
      // Some replica takes some of another's updates, in a shuffled order.
      const to = pick(3);
      const from = pick(3);
      if (to !== from) {
        const fresh = replicas[from].sent.slice(delivered[to][from]);
        delivered[to][from] = replicas[from].sent.length;
        for (let i = fresh.length - 1; i > 0; i--) {
          const j = pick(i + 1);
          [fresh[i], fresh[j]] = [fresh[j], fresh[i]];
        }
        deliver(replicas[to], fresh);
      }
    }
    for (const to of replicas) for (const from of replicas) if (to !== from) to.applyUpdate(from.encodeStateAsUpdate(to.encodeStateVector()));
    const [a, b, c] = replicas;
    assert.deepEqual(b.toJSON(), a.toJSON(), `seed ${seed}`);
    assert.deepEqual(c.toJSON(), a.toJSON(), `seed ${seed}`);
    assert.ok(!a.hasPending && !b.hasPending && !c.hasPending, `seed ${seed}`);
  }
});

test("a transaction that fails part way still sends what it changed", () => {
  const writer = recordingReplica(1);
  const list = writer.getArray("list");
  assert.throws(() => writer.transact(() => {
    list.push(["kept"]);
    list.insert(5, ["out of range"]);
  }), RangeError);
  const reader = new Replica({ clientId: 9 });
  deliver(reader, writer.sent);
  assert.deepEqual(reader.toJSON(), { list: ["kept"] });
});
