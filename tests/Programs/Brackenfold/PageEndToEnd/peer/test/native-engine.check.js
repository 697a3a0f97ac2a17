// The peer and our native document engine read each other's updates: the native side's edits
// (nested maps, arrays, overwritten and removed keys, removed runs, collected content) in both
// delivery orders, and the peer's edits applied natively into the same plain document.
import { test } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { Replica } from "../Replica.js";
import { documentObject, weakReference } from "../DocumentForm.js";
import { bytesOf, hex } from "./helpers.js";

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
