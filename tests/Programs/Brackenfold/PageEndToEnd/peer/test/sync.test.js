import { test } from "node:test";
import assert from "node:assert/strict";
import { Replica } from "../Replica.js";
import { AUTH, AWARENESS_QUERY, CUSTOM, DocumentChannel, SYNC_STEP1, SYNC_STEP2, SYNC_UPDATE, decodeMessage, encodeAwareness, encodeSyncStep1, encodeSyncStep2, encodeSyncUpdate } from "../Sync.js";
import { bytesOf, hex, readError } from "./helpers.js";

test("sync messages take their known bytes", () => {
  assert.equal(hex(encodeSyncStep1(new Replica().encodeStateVector())), "00 00 01 00");
  assert.equal(hex(encodeSyncStep2(bytesOf("00 00"))), "00 01 02 00 00");
  assert.equal(hex(encodeSyncUpdate(bytesOf("00 00"))), "00 02 02 00 00");
  assert.equal(hex(encodeAwareness()), "01 01 00");
});

test("sync messages read back into their kinds, and faulty ones name the fault", () => {
  const step1 = decodeMessage(bytesOf("00 00 05 02 01 03 07 00"));
  assert.equal(step1.kind, SYNC_STEP1);
  assert.deepEqual(step1.stateVector, new Map([[1, 3], [7, 0]]));
  const kinds = [
    ["00 01 02 00 00", { kind: SYNC_STEP2, update: bytesOf("00 00") }],
    ["00 02 02 00 00", { kind: SYNC_UPDATE, update: bytesOf("00 00") }],
    ["02 05", { kind: AUTH, reason: null }],
    ["02 00 02 6E 6F", { kind: AUTH, reason: "no" }],
    ["03", { kind: AWARENESS_QUERY }],
    ["07 02 AA BB", { kind: CUSTOM, tag: 7, payload: bytesOf("AA BB") }],
  ];
  for (const [bytes, expected] of kinds) assert.deepEqual(decodeMessage(bytesOf(bytes)), expected, bytes);
  const faults = [["00 03", "UnexpectedValue"], ["00", "EndOfBuffer"], ["80 02", "InvalidVarInt"], ["00 00 03 01 01", "EndOfBuffer"]];
  for (const [bytes, kind] of faults) assert.throws(() => decodeMessage(bytesOf(bytes)), readError(kind), bytes);
});

// Two replicas, each behind a channel, whose messages travel through queues the test empties.
function link(a, b) {
  const toA = [];
  const toB = [];
  const errors = [];
  const channelA = new DocumentChannel(a, (bytes) => toB.push(bytes), { onError: (error) => errors.push(error) });
  const channelB = new DocumentChannel(b, (bytes) => toA.push(bytes), { onError: (error) => errors.push(error) });
  const pump = () => {
    while (toA.length || toB.length) {
      if (toA.length) channelA.receive(toA.shift());
      if (toB.length) channelB.receive(toB.shift());
    }
  };
  return { channelA, channelB, toA, toB, errors, pump };
}

test("two channels bring their replicas in step and carry later edits, without echo", () => {
  const a = new Replica({ clientId: 1 });
  const b = new Replica({ clientId: 2 });
  a.getMap("root").set("from", "a");
  b.getMap("root").set("other", "b");
  b.getArray("list").push([1, 2]);
  const { channelA, channelB, toA, toB, errors, pump } = link(a, b);
  channelA.open();
  channelB.open();
  pump();
  assert.deepEqual(errors, []);
  assert.ok(channelA.synced && channelB.synced);
  assert.deepEqual(a.toJSON(), b.toJSON());
  assert.deepEqual(a.toJSON().root, { from: "a", other: "b" });

  a.getMap("root").set("later", true);
  assert.equal(toB.length, 1, "one update message for one transaction");
  assert.equal(hex(toB[0]).slice(0, 5), "00 02");
  pump();
  assert.equal(b.getMap("root").get("later"), true);
  assert.equal(toA.length, 0, "an applied update is not sent back");
});

test("a step 1 is answered with step 2, and with the own step 1 only when the peer holds more", () => {
  const replica = new Replica({ clientId: 1 });
  replica.getMap("root").set("k", 5);
  const cases = [
    ["an empty state vector", "00 00 01 00", false],
    ["the same state vector", "00 00 03 01 01 01", false],
    ["a clock this side lacks", "00 00 03 01 01 02", true],
    ["a client this side lacks", "00 00 03 01 09 01", true],
  ];
  for (const [what, message, ahead] of cases) {
    const sent = [];
    const channel = new DocumentChannel(replica, (bytes) => sent.push(decodeMessage(bytes)));
    channel.receive(bytesOf(message));
    channel.close();
    assert.deepEqual(sent.map((reply) => reply.kind), ahead ? [SYNC_STEP2, SYNC_STEP1] : [SYNC_STEP2], what);
  }
});

test("awareness is read and set aside, queries get an empty answer, denials and unknown kinds are errors", () => {
  const sent = [];
  const errors = [];
  const replica = new Replica({ clientId: 1 });
  const channel = new DocumentChannel(replica, (bytes) => sent.push(hex(bytes)), { onError: (error) => errors.push(error.message) });
  channel.receive(bytesOf("01 0B 01 07 03 07 7B 22 61 22 3A 31 7D"));
  assert.deepEqual(channel.awareness, new Map([[7, { clock: 3, state: '{"a":1}' }]]));
  channel.receive(bytesOf("03"));
  assert.deepEqual(sent, ["01 01 00"]);
  channel.receive(bytesOf("02 00 02 6E 6F"));
  channel.receive(bytesOf("07 00"));
  channel.receive(bytesOf("00 03"));
  assert.equal(channel.denied, "no");
  assert.equal(errors.length, 3);
  assert.match(errors[0], /permission denied: no/);
  assert.match(errors[1], /unsupported message kind 7/);
  assert.deepEqual(replica.toJSON(), {});
});
