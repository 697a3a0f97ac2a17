'use strict';
// Runs the built application (the program given as the first argument) as a process: the shared
// state's relay answers on the loopback address, the application's own registration reaches a
// page that connects with the independent websocket client `ws`, and each signal that asks the
// program to stop ends it cleanly, with the relay's port closed.

const { test } = require('node:test');
const assert = require('node:assert/strict');
const { spawn } = require('node:child_process');
const { createRequire } = require('node:module');
const net = require('node:net');
const path = require('node:path');
const readline = require('node:readline');

const WebSocket = createRequire(path.join(__dirname, '..', '..', 'node_modules', 'index.js'))('ws');

const program = process.argv[2];
if (!program) {
  console.error('usage: node process.test.js BRACKENFOLD');
  process.exit(2);
}

const WAIT_MS = 30000;
const SCHEMA_VERSION = '20251002_151405';
// A page's first synchronisation message: step one with an empty state vector.
const SYNC_STEP1_EMPTY = Buffer.from([0, 0, 1, 0]);

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

async function until(condition, what, ms = WAIT_MS) {
  const deadline = Date.now() + ms;
  while (!condition()) {
    if (Date.now() > deadline) throw new Error(`timed out waiting for ${what}`);
    await sleep(5);
  }
}

async function start(args = []) {
  const child = spawn(program, args, { stdio: ['ignore', 'pipe', 'pipe'] });
  const app = { child, lines: [], stderr: '', exit: null };
  child.stderr.on('data', (chunk) => { app.stderr += chunk; });
  child.on('exit', (code, signal) => { app.exit = { code, signal }; });
  readline.createInterface({ input: child.stdout }).on('line', (line) => app.lines.push(line));
  await until(() => app.lines.length >= 1 || app.exit, 'the relay line');
  assert.ok(!app.exit, `the application ended at start: ${app.stderr}`);
  const match = /^kor_crdt - Websocket server is listening at: (ws:\/\/127\.0\.0\.1:(\d+))$/.exec(app.lines[0]);
  assert.ok(match, `not the relay's line: ${app.lines[0]}`);
  app.url = match[1];
  app.port = Number(match[2]);
  return app;
}

// Waits for the application to end however long it takes: a stop that hangs is caught by the
// test's own time limit.
function stop(app, signal) {
  const ended = app.exit ? Promise.resolve() : new Promise((resolve) => app.child.once('exit', () => resolve()));
  app.child.kill(signal);
  return ended.then(() => app.exit);
}

function portRefuses(port) {
  return new Promise((resolve) => {
    const socket = net.connect({ host: '127.0.0.1', port });
    socket.once('connect', () => { socket.destroy(); resolve(false); });
    socket.once('error', () => resolve(true));
  });
}

for (const signal of ['SIGTERM', 'SIGINT', 'SIGHUP']) {
  test(`a page receives the registration, then ${signal} ends the application cleanly`, async () => {
    const app = await start();
    try {
      const ws = new WebSocket(`${app.url}/registration`);
      const received = [];
      ws.on('message', (data) => received.push(Buffer.from(data)));
      await new Promise((resolve, reject) => { ws.once('open', resolve); ws.once('error', reject); });
      const registered = () => received.some((m) => m.includes('registeredClients') && m.includes(SCHEMA_VERSION));
      // Asks again until the application's registration peer is there to answer.
      const deadline = Date.now() + WAIT_MS;
      while (!registered()) {
        assert.ok(Date.now() < deadline, 'no registration holding the schema version arrived');
        ws.send(SYNC_STEP1_EMPTY);
        await sleep(200);
      }
      ws.close();

      const exit = await stop(app, signal);
      assert.deepEqual([exit.code, exit.signal], [0, null], `ended with ${exit.code}/${exit.signal}: ${app.stderr}`);
      assert.ok(await portRefuses(app.port), 'the relay still listens');
      assert.ok(app.lines.every((line) => line.startsWith('kor_crdt - ')), `stdout: ${app.lines.join('\n')}`);
    } finally {
      if (!app.exit) app.child.kill('SIGKILL');
    }
  });
}
