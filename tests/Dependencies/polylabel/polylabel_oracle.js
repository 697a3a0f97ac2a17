// Finds the pole of inaccessibility of every case of a JSON file with the npm polylabel package.
// Usage: node polylabel_oracle.js <cases.json> <results.json>
// A case is {"name": ..., "precision": ..., "rings": [[[x, y], ...], ...]}.
'use strict';
const fs = require('fs');
const polylabel = require('polylabel');

const cases = JSON.parse(fs.readFileSync(process.argv[2], 'utf8'));
const results = cases.map((item) => {
  try {
    const pole = polylabel(item.rings, item.precision);
    return { name: item.name, x: pole[0], y: pole[1], distance: pole.distance };
  } catch (error) {
    return { name: item.name, error: String(error) };
  }
});
fs.writeFileSync(process.argv[3], JSON.stringify(results));
