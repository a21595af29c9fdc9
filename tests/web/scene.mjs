// The scene on the page held against the solver's picture of the same map, as the desktop's
// window tests hold the window's: maps written as the tests need them, the solver's picture
// of each, and the cursor box's cell left out of the comparison.
import { execFileSync } from "node:child_process";
import { mkdirSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { canvasPixels, decodePng, differingPixels, settle } from "./browser.mjs";

export const SceneWidth = 801;
// Where the tests leave the pointer: over the panel, right of the scene, so the cursor box
// shows in no cell that matters; its cell is masked anyway.
export const Park = { x: 1000, y: 700 };

let failures = 0;
export function ok(text) { console.log(`ok: ${text}`); }
export function fail(text) { failures += 1; console.log(`FAIL: ${text}`); }
export function check(condition, text) { (condition ? ok : fail)(text); }
export function finish() {
  if (failures > 0) console.log(`${failures} check(s) failed`);
  process.exit(failures > 0 ? 1 : 0);
}

export class Scenes {
  constructor(solver, work) {
    this.solver = solver;
    this.work = work;
    mkdirSync(work, { recursive: true });
  }

  // A map in the program's own format: the cells from (0, 0) to the whole map's extra column
  // and row, the walls given as [x, y] pairs.
  writeMap(name, { size, heuristic, directions, start, target, walls = [] }) {
    const columns = Math.floor(824 / size);
    const rows = Math.floor(768 / size);
    const wallSet = new Set(walls.map(([x, y]) => `${x},${y}`));
    const lines = [`fieldsize ${size} heuristic ${heuristic} directions ${directions} ` +
                   `start ${start[0]} ${start[1]} target ${target[0]} ${target[1]}`];
    for (let y = 0; y <= rows; y++) {
      let line = "";
      for (let x = 0; x <= columns; x++) line += wallSet.has(`${x},${y}`) ? "#" : ".";
      lines.push(line);
    }
    const file = join(this.work, name);
    writeFileSync(file, `${lines.join("\n")}\n`);
    return file;
  }

  // The solver's picture of the map with `flags`, as RGBA bytes.
  picture(name, map, flags) {
    const file = join(this.work, `${name}.expected.png`);
    execFileSync(this.solver, [map, "--png", file, ...flags], {
      env: { ...process.env, QT_QPA_PLATFORM: "offscreen" }, stdio: ["ignore", "ignore", "pipe"],
    });
    return decodePng(file).rgba;
  }

  // The canvas against the solver's picture of `map`, the cell of the pointer at `pointer`
  // (cell size `size`) masked in both.
  async compare(page, name, map, flags, { size = 32, pointer = Park } = {}) {
    await settle(page);
    const shown = await canvasPixels(page);
    const expected = this.picture(name, map, flags);
    if (pointer) {
      const cellX = Math.floor(pointer.x / size) * size;
      const cellY = Math.floor(pointer.y / size) * size;
      for (const picture of [shown, expected]) maskBox(picture, cellX, cellY, size);
    }
    const { count, first } = differingPixels(shown, expected);
    check(count === 0, count === 0 ? `${name}: the canvas equals the solver's picture`
                                   : `${name}: ${count} pixels differ, the first at ` +
                                     `(${first.x}, ${first.y})`);
  }
}

function maskBox(rgba, left, top, size) {
  for (let y = top; y < top + size && y < 768; y++) {
    for (let x = left; x < left + size && x < SceneWidth; x++) {
      const at = (y * SceneWidth + x) * 4;
      rgba[at] = 255;
      rgba[at + 1] = 0;
      rgba[at + 2] = 255;
    }
  }
}
