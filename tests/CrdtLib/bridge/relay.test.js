'use strict';
// Drives the loopback relay (the relay_test_server program given as the first argument)
// with the independent websocket client `ws`.

const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const { spawn } = require('node:child_process');
const { createRequire } = require('node:module');
const net = require('node:net');
const path = require('node:path');
const readline = require('node:readline');

const WebSocket = createRequire(path.join(__dirname, '..', '..', 'node_modules', 'index.js'))('ws');

const serverProgram = process.argv[2];
if (!serverProgram) {
  console.error('usage: node relay.test.js RELAY_TEST_SERVER');
  process.exit(2);
}

const WAIT_MS = 10000;
// How long a client is given to receive something that must not arrive.
const SETTLE_MS = 150;

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

async function until(condition, what, ms = WAIT_MS) {
  const deadline = Date.now() + ms;
  while (!condition()) {
    if (Date.now() > deadline) throw new Error(`timed out waiting for ${what}`);
    await sleep(2);
  }
}

async function startRelay(args = []) {
  const child = spawn(serverProgram, args, { stdio: ['pipe', 'pipe', 'pipe'] });
  const relay = { child, lines: [], stderr: '', exit: null };
  child.stderr.on('data', (chunk) => { relay.stderr += chunk; });
  child.on('exit', (code, signal) => { relay.exit = { code, signal }; });
  readline.createInterface({ input: child.stdout }).on('line', (line) => relay.lines.push(line));
  await until(() => relay.lines.length >= 2 || relay.exit, 'the relay to start');
  assert.ok(!relay.exit, `relay ended at start: ${relay.stderr}`);
  [relay.listeningLine, relay.url] = relay.lines;
  relay.port = Number(new URL(relay.url).port);
  relay.stop = async () => {
    if (relay.exit) return relay.exit;
    child.stdin.end('stop\n');
    await until(() => relay.exit, 'the relay to stop');
    return relay.exit;
  };
  return relay;
}

// A websocket client that records everything it receives.
async function connect(relay, target, options = {}) {
  const ws = new WebSocket(relay.url + target, options);
  const client = { ws, messages: [], pings: [], closed: null };
  ws.on('message', (data, isBinary) => client.messages.push({ data: Buffer.from(data), isBinary }));
  ws.on('ping', (data) => client.pings.push(Buffer.from(data)));
  ws.on('close', (code, reason) => { client.closed = { code, reason: reason.toString() }; });
  await new Promise((resolve, reject) => {
    ws.once('open', resolve);
    ws.once('error', reject);
  });
  client.texts = () => client.messages.map((m) => m.data.toString());
  client.waitFor = (count) => until(() => client.messages.length >= count, `${count} messages on ${target}`);
  return client;
}

function closeAll(...clients) {
  return Promise.all(clients.map((client) => {
    if (client.closed || client.ws.readyState === WebSocket.CLOSED) return undefined;
    return new Promise((resolve) => {
      client.ws.once('close', resolve);
      client.ws.close();
    });
  }));
}

// Sends raw bytes over TCP and returns everything the server answers until it closes.
function rawExchange(port, bytes) {
  return new Promise((resolve, reject) => {
    const socket = net.connect(port, '127.0.0.1');
    let answer = '';
    socket.on('connect', () => socket.write(bytes));
    socket.on('data', (chunk) => { answer += chunk; });
    socket.on('error', reject);
    socket.on('close', () => resolve(answer));
    socket.setTimeout(WAIT_MS, () => reject(new Error('the server kept a bad request open')));
  });
}

const ALLOWED_ORIGIN = 'http://app.test';
let relay;
let limited;

before(async () => {
  relay = await startRelay(['--allow-origin', ALLOWED_ORIGIN]);
  limited = await startRelay(['--max-message', String(64 * 1024), '--max-queue', String(1024 * 1024)]);
});

after(async () => {
  for (const server of [relay, limited]) {
    if (!server) continue;
    const exit = await server.stop();
    assert.deepEqual(exit, { code: 0, signal: null }, server.stderr);
    assert.equal(server.lines.at(-1), 'stopped');
  }
});

test('port 0 gives the real port in the address and the listening line', async () => {
  const match = /^kor_crdt - Websocket server is listening at: (ws:\/\/127\.0\.0\.1:(\d+))$/.exec(relay.listeningLine);
  assert.ok(match, relay.listeningLine);
  assert.equal(match[1], relay.url);
  assert.ok(relay.port > 0 && relay.port < 65536);
  const client = await connect(relay, '/port');
  await closeAll(client);
});

test('two clients of /a exchange text and binary, /b hears nothing, nobody hears itself', async () => {
  const a = await connect(relay, '/a');
  const b = await connect(relay, '/a');
  const other = await connect(relay, '/b');
  const alone = await connect(relay, '/alone');

  a.ws.send('hello from a');
  await b.waitFor(1);
  b.ws.send(Buffer.from([0, 1, 2, 254, 255]));
  b.ws.send('last from b');
  alone.ws.send('into nothing');
  await a.waitFor(2);

  assert.deepEqual(b.messages, [{ data: Buffer.from('hello from a'), isBinary: false }]);
  // b's last text left after a's message reached it, so an echo of a's message to a would
  // have been queued before it.
  assert.deepEqual(a.messages, [
    { data: Buffer.from([0, 1, 2, 254, 255]), isBinary: true },
    { data: Buffer.from('last from b'), isBinary: false },
  ]);
  await sleep(SETTLE_MS);
  assert.deepEqual(other.messages, []);
  assert.deepEqual(alone.messages, []);
  assert.equal(a.messages.length, 2);
  assert.equal(b.messages.length, 1);
  await closeAll(a, b, other, alone);
});

test('the query is not part of the room; case and escapes are', async () => {
  const x = await connect(relay, '/a?x=1');
  const y = await connect(relay, '/a?y=2');
  const upper = await connect(relay, '/A');
  const escaped = await connect(relay, '/%61');

  x.ws.send('to the room /a');
  await y.waitFor(1);
  upper.ws.send('to the room /A');
  escaped.ws.send('to the room /%61');
  await sleep(SETTLE_MS);

  assert.deepEqual(y.texts(), ['to the room /a']);
  assert.deepEqual(x.texts(), []);
  assert.deepEqual(upper.texts(), []);
  assert.deepEqual(escaped.texts(), []);
  await closeAll(x, y, upper, escaped);
});

test('a close is not relayed, and a peer that left gets nothing more', async () => {
  const leaving = await connect(relay, '/close');
  const staying = await connect(relay, '/close');

  await closeAll(leaving);
  const newcomer = await connect(relay, '/close');
  staying.ws.send('after the close');
  await newcomer.waitFor(1);
  newcomer.ws.send('hello staying');
  await staying.waitFor(1);
  await sleep(SETTLE_MS);

  assert.equal(staying.closed, null);
  assert.equal(staying.ws.readyState, WebSocket.OPEN);
  assert.deepEqual(staying.texts(), ['hello staying']);
  assert.deepEqual(newcomer.texts(), ['after the close']);
  assert.deepEqual(leaving.messages, []);
  await closeAll(staying, newcomer);
});

test('a ping travels on as a ping', async () => {
  const a = await connect(relay, '/ping');
  const b = await connect(relay, '/ping');
  a.ws.ping('are you there');
  await until(() => b.pings.length >= 1, 'the relayed ping');
  assert.deepEqual(b.pings, [Buffer.from('are you there')]);
  assert.deepEqual(b.messages, []);
  await closeAll(a, b);
});

test('three concurrent senders: every receiver sees one common order', async () => {
  const COUNT = 300;
  const senders = [];
  for (let index = 0; index < 3; ++index) senders.push(await connect(relay, '/order'));
  const listener = await connect(relay, '/order');

  for (let sequence = 0; sequence < COUNT; ++sequence) {
    senders.forEach((sender, index) => sender.ws.send(`${index}:${sequence}`));
  }
  await listener.waitFor(3 * COUNT);
  await Promise.all(senders.map((sender) => sender.waitFor(2 * COUNT)));
  await sleep(SETTLE_MS);

  const order = listener.texts();
  assert.equal(order.length, 3 * COUNT);
  senders.forEach((sender, index) => {
    const own = order.filter((text) => text.startsWith(`${index}:`));
    assert.deepEqual(own, Array.from({ length: COUNT }, (_, sequence) => `${index}:${sequence}`), `order of sender ${index}`);
    assert.deepEqual(sender.texts(), order.filter((text) => !text.startsWith(`${index}:`)), `common order at sender ${index}`);
  });
  await closeAll(...senders, listener);
});

test('a request that is no websocket upgrade ends only its own connection', async () => {
  const a = await connect(relay, '/plain');
  const b = await connect(relay, '/plain');

  const answer = await rawExchange(relay.port, 'GET /plain HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n');
  assert.match(answer, /^HTTP\/1\.1 400 /);
  assert.equal(await rawExchange(relay.port, 'this is not http\r\n\r\n'), '');

  a.ws.send('still relaying');
  await b.waitFor(1);
  assert.deepEqual(b.texts(), ['still relaying']);
  assert.match(relay.stderr, /Error during the websocket handshake occurred/);
  await closeAll(a, b);
});

test('an Origin that is not allowed is refused with 403, an allowed one connects', async () => {
  await assert.rejects(connect(relay, '/origin', { origin: 'http://elsewhere.test' }), /Unexpected server response: 403/);
  await assert.rejects(connect(relay, '/origin', { origin: 'null' }), /Unexpected server response: 403/);

  const page = await connect(relay, '/origin', { origin: ALLOWED_ORIGIN });
  const program = await connect(relay, '/origin');
  page.ws.send('from the page');
  await program.waitFor(1);
  program.ws.send('from the program');
  await page.waitFor(1);
  assert.deepEqual(program.texts(), ['from the page']);
  assert.deepEqual(page.texts(), ['from the program']);
  await closeAll(page, program);
});

test('a message over the size limit closes its sender only', async () => {
  const sender = await connect(limited, '/big');
  const receiver = await connect(limited, '/big');

  sender.ws.send(Buffer.alloc(64 * 1024, 7));
  await receiver.waitFor(1);
  sender.ws.send(Buffer.alloc(64 * 1024 + 1, 8));
  await until(() => sender.closed, 'the oversized sender to be closed');
  assert.equal(sender.closed.code, 1009);

  const newcomer = await connect(limited, '/big');
  newcomer.ws.send('after the big one');
  await receiver.waitFor(2);
  assert.equal(receiver.messages[0].data.length, 64 * 1024);
  assert.deepEqual(receiver.messages[1].data, Buffer.from('after the big one'));
  assert.equal(receiver.closed, null);
  await closeAll(receiver, newcomer);
});

test('a stalled peer is disconnected instead of queueing without end', async () => {
  const MESSAGE = 64 * 1024;
  const COUNT = 800; // 50 MiB: far more than the socket buffers and the 1 MiB queue limit
  const sender = await connect(limited, '/stall');
  const reader = await connect(limited, '/stall');
  const stalled = await connect(limited, '/stall');
  stalled.ws.pause();

  const payload = Buffer.alloc(MESSAGE, 1);
  for (let sent = 0; sent < COUNT; sent += 8) {
    for (let index = 0; index < 8; ++index) sender.ws.send(payload);
    // The reader keeps up, so only the stalled peer's queue grows.
    await reader.waitFor(sent + 8);
  }
  assert.equal(reader.closed, null);
  stalled.ws.resume();
  await until(() => stalled.closed, 'the stalled peer to be disconnected');
  assert.ok(stalled.messages.length < COUNT, `stalled peer got ${stalled.messages.length} of ${COUNT}`);
  assert.match(limited.stderr, /kor_crdt - Relay peer disconnected/);
  await closeAll(sender, reader);
});
