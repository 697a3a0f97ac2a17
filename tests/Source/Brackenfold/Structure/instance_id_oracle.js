// Prints the instance ids of InstanceIdentityTest's cases, derived here from the published lookup2
// mix (Bob Jenkins, 1996) without the application's code: every lane of a GUID is mixed with a
// 32-bit value as c in mix(a, b, c), a = golden ratio + lane, b = golden ratio; the result is c.
// Usage: node instance_id_oracle.js
'use strict';

const GOLDEN = 0x9e3779b9;

function mix(lane, value) {
  let a = (GOLDEN + lane) >>> 0;
  let b = GOLDEN >>> 0;
  let c = value >>> 0;
  a = (a - b - c) >>> 0; a = (a ^ (c >>> 13)) >>> 0;
  b = (b - c - a) >>> 0; b = (b ^ (a << 8)) >>> 0;
  c = (c - a - b) >>> 0; c = (c ^ (b >>> 13)) >>> 0;
  a = (a - b - c) >>> 0; a = (a ^ (c >>> 12)) >>> 0;
  b = (b - c - a) >>> 0; b = (b ^ (a << 16)) >>> 0;
  c = (c - a - b) >>> 0; c = (c ^ (b >>> 5)) >>> 0;
  a = (a - b - c) >>> 0; a = (a ^ (c >>> 3)) >>> 0;
  b = (b - c - a) >>> 0; b = (b ^ (a << 10)) >>> 0;
  c = (c - a - b) >>> 0; c = (c ^ (b >>> 15)) >>> 0;
  return c;
}

const mixSeed = (guid, seed) => guid.map((lane) => mix(lane, seed));
const combine = (first, second) => first.map((lane, i) => mix(lane, second[i]));

// MixSeed(MixSeed(Combine(MixSeed(Combine(owner, product), role), level), precursor), suffix).
function instanceId(owner, product, role, level, precursor, suffix) {
  let id = mixSeed(combine(owner, product), role);
  id = mixSeed(combine(id, level), precursor >>> 0);
  return mixSeed(id, suffix);
}

const hex = (guid) => guid.map((lane) => lane.toString(16).toUpperCase().padStart(8, '0')).join('');

const owner = [0x11111111, 0x22222222, 0x33333333, 0x44444444];
const product = [0x0badf00d, 0xdeadbeef, 0x00000001, 0x80000000];
const level = [0xfedcba98, 0x76543210, 0x0f0f0f0f, 0xf0f0f0f0];
const cases = [
  ['column, first', 1, 0, 1],
  ['column, second of its description', 1, 0, 2],
  ['structural wall layer 65539', 7, 65539, 1],
  ['no precursor index', 2, -1, 1],
];
for (const [name, role, precursor, suffix] of cases) {
  console.log(`${name}: ${hex(instanceId(owner, product, role, level, precursor, suffix))}`);
}
