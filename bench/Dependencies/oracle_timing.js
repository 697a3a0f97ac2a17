// Times the npm earcut and polylabel packages on the benchmark's own shapes.
// Usage: node oracle_timing.js <shapes.json> <timings.json>
// Input: {"earcut": [{"name", "rings"}], "polylabel": [{"name", "rings", "precision"}]};
// output: {name: nanoseconds per call}.
'use strict';
const fs = require('fs');
const earcut = require('earcut');
const polylabel = require('polylabel');

// Repeats a call until it has run for a while, after a warm-up, and answers the mean.
function time(call) {
  for (let k = 0; k < 5; k++) call();
  let count = 1;
  for (;;) {
    const start = process.hrtime.bigint();
    for (let k = 0; k < count; k++) call();
    const elapsed = Number(process.hrtime.bigint() - start);
    if (elapsed > 3e8 || count >= 1 << 24) return elapsed / count;
    count *= 2;
  }
}

const shapes = JSON.parse(fs.readFileSync(process.argv[2], 'utf8'));
const timings = {};
for (const item of shapes.earcut) {
  const vertices = [];
  const holes = [];
  item.rings.forEach((ring, index) => {
    if (index > 0) holes.push(vertices.length / 2);
    ring.forEach((p) => vertices.push(p[0], p[1]));
  });
  timings[item.name] = time(() => earcut(vertices, holes, 2));
}
for (const item of shapes.polylabel) {
  timings[item.name] = time(() => polylabel(item.rings, item.precision));
}
fs.writeFileSync(process.argv[3], JSON.stringify(timings));
