// The synchronisation messages exchanged with the relay, and one document channel that keeps a
// replica in step with the peer at the other end of one websocket path.
import { ReadError, Reader, Writer } from "./Bytes.js";
import { decodeStateVector } from "./Update.js";

export const SYNC_STEP1 = "step1";
export const SYNC_STEP2 = "step2";
export const SYNC_UPDATE = "update";
export const AWARENESS = "awareness";
export const AUTH = "auth";
export const AWARENESS_QUERY = "awarenessQuery";
export const CUSTOM = "custom";

const SYNC_KINDS = [SYNC_STEP1, SYNC_STEP2, SYNC_UPDATE];

export function encodeSyncStep1(encodedStateVector) {
  return syncMessage(0, encodedStateVector);
}

export function encodeSyncStep2(update) {
  return syncMessage(1, update);
}

export function encodeSyncUpdate(update) {
  return syncMessage(2, update);
}

function syncMessage(subTag, payload) {
  const writer = new Writer(payload.length + 8);
  writer.varUint(0);
  writer.varUint(subTag);
  writer.buffer(payload);
  return writer.finish();
}

// An awareness update: Map client -> { clock, state } (state is the JSON text, "null" for none).
export function encodeAwareness(entries = new Map()) {
  const payload = new Writer(64);
  payload.varUint(entries.size);
  for (const [client, { clock, state }] of entries) {
    payload.varUint(client);
    payload.varUint(clock);
    payload.string(state);
  }
  const writer = new Writer();
  writer.varUint(1);
  writer.buffer(payload.finish());
  return writer.finish();
}

function decodeAwareness(bytes) {
  const reader = new Reader(bytes);
  const entries = new Map();
  const count = reader.varUint64();
  for (let i = 0; i < count; i++) {
    const client = reader.varUint64();
    const clock = reader.varUint32();
    entries.set(client, { clock, state: reader.string() });
  }
  return entries;
}

function smallTag(reader) {
  const tag = reader.varUint32();
  if (tag > 255) throw new ReadError("InvalidVarInt", `tag ${tag}`);
  return tag;
}

// Reads one message: { kind, stateVector | update | entries | reason | tag and payload }.
export function decodeMessage(bytes) {
  const reader = new Reader(bytes);
  const tag = smallTag(reader);
  switch (tag) {
    case 0: {
      const subTag = smallTag(reader);
      if (subTag > 2) throw new ReadError("UnexpectedValue", `sync sub-tag ${subTag}`);
      const payload = reader.buffer().slice();
      if (subTag === 0) return { kind: SYNC_STEP1, stateVector: decodeStateVector(payload) };
      return { kind: SYNC_KINDS[subTag], update: payload };
    }
    case 1: return { kind: AWARENESS, entries: decodeAwareness(reader.buffer()) };
    case 2: return smallTag(reader) === 0 ? { kind: AUTH, reason: reader.string() } : { kind: AUTH, reason: null };
    case 3: return { kind: AWARENESS_QUERY };
    default: return { kind: CUSTOM, tag, payload: reader.buffer().slice() };
  }
}

// Whether `remote` holds a clock this side lacks.
function isAhead(remote, own) {
  for (const [client, clock] of remote) {
    if (clock > (own.get(client) ?? 0)) return true;
  }
  return false;
}

// Serves a replica on one connection: opens with step 1, answers step 1 with step 2 (and its own
// step 1 when the peer holds more), applies step 2 and updates, sends every change of the replica
// that did not come from this channel, and keeps the awareness states it is sent (unused).
// `synced` tells that a step 2 arrived, `peerStateVector` the last step 1 the peer sent.
export class DocumentChannel {
  constructor(replica, send, { name = "channel", onError = () => {} } = {}) {
    this.replica = replica;
    this.send = send;
    this.name = name;
    this.onError = onError;
    this.awareness = new Map();
    this.synced = false;
    this.peerStateVector = null;
    this.denied = null;
    this.stopListening = replica.onUpdate((update, origin) => {
      if (origin !== this) this.send(encodeSyncUpdate(update));
    });
  }

  open() {
    this.send(encodeSyncStep1(this.replica.encodeStateVector()));
  }

  close() {
    this.stopListening();
  }

  receive(bytes) {
    let message;
    try {
      message = decodeMessage(bytes instanceof Uint8Array ? bytes : new Uint8Array(bytes));
      this.handle(message);
    } catch (error) {
      this.onError(error, message);
    }
  }

  handle(message) {
    switch (message.kind) {
      case SYNC_STEP1: {
        this.peerStateVector = message.stateVector;
        this.send(encodeSyncStep2(this.replica.encodeStateAsUpdate(message.stateVector)));
        if (isAhead(message.stateVector, this.replica.stateVector())) this.open();
        break;
      }
      case SYNC_STEP2:
        this.replica.applyUpdate(message.update, this);
        this.synced = true;
        break;
      case SYNC_UPDATE:
        this.replica.applyUpdate(message.update, this);
        break;
      case AWARENESS:
        for (const [client, entry] of message.entries) {
          if (entry.clock >= (this.awareness.get(client)?.clock ?? 0)) this.awareness.set(client, entry);
        }
        break;
      case AWARENESS_QUERY:
        this.send(encodeAwareness());
        break;
      case AUTH:
        if (message.reason !== null) {
          this.denied = message.reason;
          throw new Error(`permission denied: ${message.reason}`);
        }
        break;
      default:
        throw new Error(`unsupported message kind ${message.tag}`);
    }
  }
}
