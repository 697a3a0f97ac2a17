// Byte text in both directions, and replicas that exchange updates under the test's control.
import { ReadError } from "../Bytes.js";
import { Replica } from "../Replica.js";

export const hex = (bytes) => Array.from(bytes, (byte) => byte.toString(16).padStart(2, "0").toUpperCase()).join(" ");
export const bytesOf = (text) => Uint8Array.from(text.split(" ").filter(Boolean), (pair) => parseInt(pair, 16));
export const readError = (kind, wanted) => (error) => error instanceof ReadError && error.kind === kind && (wanted === undefined || error.wanted === wanted);

// A replica that records the update of each of its own transactions.
export function recordingReplica(clientId) {
  const replica = new Replica({ clientId });
  replica.sent = [];
  replica.onUpdate((update, origin) => {
    if (origin === null) replica.sent.push(update);
  });
  return replica;
}

// Every update of `from` that `to` has not seen, in the order given.
export function deliver(to, updates) {
  for (const update of updates) to.applyUpdate(update);
}

// A small deterministic generator, so that a failing random run can be repeated.
export function random(seed) {
  let state = seed >>> 0;
  return () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 2 ** 32;
  };
}
