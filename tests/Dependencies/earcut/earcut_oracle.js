// Triangulates every case of a JSON file with the npm earcut package and writes the index lists.
// Usage: node earcut_oracle.js <cases.json> <results.json>
// A case is {"name": ..., "rings": [[[x, y], ...], ...]}; coordinates that JSON cannot carry
// come as the strings "NaN", "Infinity" and "-Infinity".
'use strict';
const fs = require('fs');
const earcut = require('earcut');

function decode(value) {
  return typeof value === 'string' ? Number(value) : value;
}

const cases = JSON.parse(fs.readFileSync(process.argv[2], 'utf8'));
const results = cases.map((item) => {
  const vertices = [];
  const holes = [];
  item.rings.forEach((ring, index) => {
    if (index > 0) holes.push(vertices.length / 2);
    ring.forEach((p) => vertices.push(decode(p[0]), decode(p[1])));
  });
  try {
    return { name: item.name, indices: earcut(vertices, holes, 2) };
  } catch (error) {
    return { name: item.name, error: String(error) };
  }
});
fs.writeFileSync(process.argv[3], JSON.stringify(results));
