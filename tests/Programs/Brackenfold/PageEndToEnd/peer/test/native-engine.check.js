// The peer and our native document engine read each other's updates: the native side's edits
// (nested maps, arrays, overwritten and removed keys, removed runs, collected content) in both
// delivery orders, and the peer's edits applied natively into the same plain document.
import { test } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { Replica } from "../Replica.js";
import { documentObject, weakReference } from "../DocumentForm.js";
import { bytesOf, hex, random, recordingReplica } from "./helpers.js";

const engine = process.env.BF_NATIVE_ENGINE;
const run = (mode, input = "") => execFileSync(engine, [mode], { input, encoding: "utf8" }).trim().split("\n");
const fromLine = (line) => bytesOf(line.replace(/(..)/g, "$1 "));
const toLine = (bytes) => hex(bytes).replace(/ /g, "");

const nativeDocument = {
  root: {
    number: 5, fraction: 0.1, name: "room",
    level: { _type: "BFLevel", _id: "0123456789ABCDEF0123456789ABCDEF", Origin: [0, 0, 3.5], KeyPlan: { _weakType: "BFKeyPlan", _weakTarget: "FEDCBA9876543210FEDCBA9876543210" } },
  },
  list: [1, { _type: "BFSpace" }, 4],
};

test("the peer reads what the native engine wrote, update by update in both orders and whole", () => {
  const lines = run("write").map(fromLine);
  const whole = lines.pop();
  for (const updates of [lines, [...lines].reverse(), [whole]]) {
    const replica = new Replica({ clientId: 7 });
    for (const update of updates) replica.applyUpdate(update);
    assert.deepEqual(replica.toJSON(), nativeDocument);
    assert.equal(replica.hasPending, false);
    // What the peer writes of it again reads natively into the same document.
    assert.deepEqual(JSON.parse(run("read", toLine(replica.encodeStateAsUpdate()))[0]), nativeDocument);
  }
});

test("the native engine reads what the peer wrote, update by update and whole", () => {
  const replica = new Replica({ clientId: 3 });
  const sent = [];
  replica.onUpdate((update) => sent.push(toLine(update)));
  const root = replica.getMap("root");
  const list = replica.getArray("list");
  root.set("building", documentObject("BFBuilding", { Levels: [documentObject("BFLevel", { Elevation: 0.1 }, "1".repeat(32))], KeyPlan: weakReference("BFKeyPlan", "2".repeat(32)) }, "3".repeat(32)));
  list.push([1, 2, 3, "four", { five: [5] }]);
  replica.transact(() => {
    list.delete(1, 2);
    root.set("name", "first");
    root.set("name", "second");
    root.get("building").get("Levels").get(0).set("Elevation", 3.25);
  });
  root.delete("name");
  const expected = replica.toJSON();
  assert.deepEqual(JSON.parse(run("read", sent.join("\n"))[0]), expected);
  const whole = run("read", toLine(replica.encodeStateAsUpdate()));
  assert.deepEqual(whole, [JSON.stringify(JSON.parse(whole[0]))]);
  assert.deepEqual(JSON.parse(whole[0]), expected);
  // Out of order, the native side holds the later updates until the first arrives.
  assert.deepEqual(run("read", sent.slice(1).join("\n")).slice(-1), ["pending"]);
});

// Concurrent edits of three peers, each seeing only some of the others' updates: the native engine
// given all their updates in a shuffled order ends with the document the peers converge on.
test("concurrent peer edits integrate natively into the document the peers converge on", () => {
  for (let seed = 1; seed <= 12; seed++) {
    const next = random(seed);
    const pick = (n) => Math.floor(next() * n);
    const replicas = [5, 900, 42].map(recordingReplica);
    for (let round = 0; round < 40; round++) {
      const replica = replicas[pick(3)];
      const list = replica.getArray("list");
      const choice = pick(5);
      if (choice === 0 && list.length > 0) list.delete(pick(list.length), 1);
      else if (choice === 1) replica.getMap("root").set(`k${pick(3)}`, { round });
      else if (choice === 2) replica.getMap("root").delete(`k${pick(3)}`);
      else list.insert(pick(list.length + 1), [round, `r${round}`]);
      if (pick(3) === 0) {
        const [to, from] = [pick(3), pick(3)];
        if (to !== from) replicas[to].applyUpdate(replicas[from].encodeStateAsUpdate(replicas[to].encodeStateVector()));
      }
    }
    const updates = replicas.flatMap((replica) => replica.sent.map(toLine));
    for (let i = updates.length - 1; i > 0; i--) {
      const j = pick(i + 1);
      [updates[i], updates[j]] = [updates[j], updates[i]];
    }
    for (const to of replicas) for (const from of replicas) if (to !== from) to.applyUpdate(from.encodeStateAsUpdate(to.encodeStateVector()));
    assert.deepEqual(JSON.parse(run("read", updates.join("\n"))[0]), replicas[0].toJSON(), `seed ${seed}`);
  }
});
