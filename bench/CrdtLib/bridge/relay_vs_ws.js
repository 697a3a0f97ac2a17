'use strict';
// Our relay against a bare relay on npm `ws`, driven by the same node client: two clients in one
// room, 100-byte binary messages from one to the other; one at a time (p50, p99) and 100 in flight
// (messages per second, p99). Prints each figure with its ratio to the bare relay. Each worker count
// is measured in rounds that alternate the bare relay and ours, so that both meet the same load of
// the machine; a figure is the median of its rounds, a ratio the median of the rounds' ratios.
//
// Usage: node bench/CrdtLib/bridge/relay_vs_ws.js BUILD/tests/CrdtLib/bridge/relay_test_server [WORKERS...]
// Each worker count is given to the relay as KOR_CRDT_WORKERS (an empty list: the default only).

const { spawn } = require('node:child_process');
const { createRequire } = require('node:module');
const path = require('node:path');
const readline = require('node:readline');

const WebSocket = createRequire(path.join(__dirname, '..', '..', '..', 'tests', 'node_modules', 'index.js'))('ws');

const serverProgram = process.argv[2];
if (!serverProgram) {
  console.error('usage: node relay_vs_ws.js RELAY_TEST_SERVER [WORKERS...]');
  process.exit(2);
}
const workerCounts = process.argv.slice(3);

const PAYLOAD = Buffer.alloc(100, 7);
const ONE_AT_A_TIME = 5000;
const IN_FLIGHT = 100;
const BURST_MESSAGES = 50000;
const ROUNDS = 3;

function startOurs(workers) {
  return new Promise((resolve, reject) => {
    const env = { ...process.env };
    if (workers !== undefined) env.KOR_CRDT_WORKERS = String(workers);
    const child = spawn(serverProgram, [], { stdio: ['pipe', 'pipe', 'inherit'], env });
    const lines = [];
    readline.createInterface({ input: child.stdout }).on('line', (line) => {
      lines.push(line);
      if (lines.length === 2) resolve({ url: lines[1], stop: () => child.stdin.end('stop\n') });
    });
    child.on('exit', (code) => { if (lines.length < 2) reject(new Error(`relay ended with ${code}`)); });
  });
}

// The bare relay, in a process of its own as ours is: every message goes to every other client
// of its path.
const BARE_RELAY = `
const WebSocket = require(${JSON.stringify(path.join(__dirname, '..', '..', '..', 'tests', 'node_modules', 'ws'))});
const rooms = new Map();
const server = new WebSocket.Server({ port: 0, host: '127.0.0.1' }, () => console.log('ws://127.0.0.1:' + server.address().port));
server.on('connection', (ws, request) => {
  const room = rooms.get(request.url) || new Set();
  rooms.set(request.url, room);
  room.add(ws);
  ws.on('message', (data, isBinary) => { for (const peer of room) if (peer !== ws) peer.send(data, { binary: isBinary }); });
  ws.on('close', () => room.delete(ws));
});
process.stdin.on('end', () => process.exit(0));
process.stdin.resume();
`;

function startBare() {
  return new Promise((resolve) => {
    const child = spawn(process.execPath, ['-e', BARE_RELAY], { stdio: ['pipe', 'pipe', 'inherit'] });
    readline.createInterface({ input: child.stdout }).once('line', (url) => resolve({ url, stop: () => child.stdin.end() }));
  });
}

function open(url) {
  return new Promise((resolve, reject) => {
    const ws = new WebSocket(url, { perMessageDeflate: false });
    ws.binaryType = 'nodebuffer';
    ws.on('open', () => resolve(ws));
    ws.on('error', reject);
  });
}

function percentile(sorted, p) {
  return sorted[Math.min(sorted.length - 1, Math.floor(sorted.length * p))];
}

async function measure(relay) {
  const room = `/bench-${Math.random().toString(36).slice(2)}`;
  const sender = await open(relay.url + room);
  const receiver = await open(relay.url + room);
  await new Promise((resolve) => setTimeout(resolve, 100));

  // One at a time: each message is sent when the previous one has arrived.
  const latencies = [];
  await new Promise((resolve) => {
    let sentAt = 0;
    receiver.on('message', function onMessage() {
      latencies.push(Number(process.hrtime.bigint() - sentAt) / 1e3);
      if (latencies.length === ONE_AT_A_TIME) {
        receiver.off('message', onMessage);
        resolve();
        return;
      }
      sentAt = process.hrtime.bigint();
      sender.send(PAYLOAD);
    });
    sentAt = process.hrtime.bigint();
    sender.send(PAYLOAD);
  });
  latencies.sort((a, b) => a - b);

  // 100 in flight: a new message leaves whenever one arrives.
  const burst = [];
  const started = process.hrtime.bigint();
  const clientCpuBefore = process.cpuUsage();
  await new Promise((resolve) => {
    const sentTimes = [];
    let sent = 0;
    let received = 0;
    const sendOne = () => { sentTimes.push(process.hrtime.bigint()); sender.send(PAYLOAD); ++sent; };
    receiver.on('message', () => {
      burst.push(Number(process.hrtime.bigint() - sentTimes[received]) / 1e3);
      ++received;
      if (received === BURST_MESSAGES) { resolve(); return; }
      if (sent < BURST_MESSAGES) sendOne();
    });
    for (let i = 0; i < IN_FLIGHT; ++i) sendOne();
  });
  const seconds = Number(process.hrtime.bigint() - started) / 1e9;
  const clientCpu = process.cpuUsage(clientCpuBefore);
  burst.sort((a, b) => a - b);
  sender.close();
  receiver.close();
  return {
    p50: percentile(latencies, 0.5),
    p99: percentile(latencies, 0.99),
    perSecond: BURST_MESSAGES / seconds,
    burstP99: percentile(burst, 0.99),
    // How busy the node client itself was during the burst: near 100 % the client, not the relay,
    // sets the pace.
    clientBusy: (clientCpu.user + clientCpu.system) / 1e6 / seconds,
  };
}

const FIGURES = ['p50', 'p99', 'perSecond', 'burstP99', 'clientBusy'];

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

// Per figure: the median of our rounds, of the bare rounds, and of the rounds' ratios.
function summarize(oursRounds, bareRounds) {
  const summary = {};
  for (const figure of FIGURES) {
    summary[figure] = {
      ours: median(oursRounds.map((round) => round[figure])),
      bare: median(bareRounds.map((round) => round[figure])),
      ratio: median(oursRounds.map((round, index) => round[figure] / bareRounds[index][figure])),
    };
  }
  return summary;
}

function row(name, summary) {
  const { p50, p99, perSecond, burstP99, clientBusy } = summary;
  const x = (figure) => `${figure.ratio.toFixed(2)}x`;
  const busy = (share) => `client busy ${(100 * share).toFixed(0)} %`;
  console.log(`${'bare ws'.padEnd(14)} one at a time p50 ${p50.bare.toFixed(0)} us, p99 ${p99.bare.toFixed(0)} us`
    + ` | 100 in flight ${perSecond.bare.toFixed(0)} msg/s, p99 ${burstP99.bare.toFixed(0)} us, ${busy(clientBusy.bare)}`);
  console.log(`${name.padEnd(14)} one at a time p50 ${p50.ours.toFixed(0)} us (${x(p50)}), p99 ${p99.ours.toFixed(0)} us (${x(p99)}, goal <= 1.2x)`
    + ` | 100 in flight ${perSecond.ours.toFixed(0)} msg/s (${x(perSecond)}, goal >= 1.0x), p99 ${burstP99.ours.toFixed(0)} us (${x(burstP99)}), ${busy(clientBusy.ours)}`);
}

async function measureOnce(start) {
  const relay = await start();
  const figures = await measure(relay);
  relay.stop();
  return figures;
}

(async () => {
  for (const workers of workerCounts.length ? workerCounts : [undefined]) {
    const oursRounds = [];
    const bareRounds = [];
    for (let round = 0; round < ROUNDS; ++round) {
      bareRounds.push(await measureOnce(startBare));
      oursRounds.push(await measureOnce(() => startOurs(workers)));
    }
    row(workers === undefined ? 'ours (default)' : `ours (${workers})`, summarize(oursRounds, bareRounds));
  }
})().catch((error) => { console.error(error); process.exit(1); });
