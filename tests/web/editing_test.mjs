// Real key presses, clicks, choices and mouse drags on the page edit, search and draw as the
// desktop's window does: after each, the canvas equals the solver's picture of the map the
// edit leaves (the desktop's window tests take the same steps). Escape ends the session.
import { openSite, frameCount, settle } from "./browser.mjs";
import { Park, Scenes, check, finish } from "./scene.mjs";

const [site, solver, work] = process.argv.slice(2);
const scenes = new Scenes(solver, work);
const browser = await openSite(site);

// Input in the client area's coordinates, as the desktop's tests give them in the window's.
async function clientOrigin(page) {
  const box = await page.locator("#client").boundingBox();
  return { x: box.x, y: box.y };
}
async function point(page, x, y) {
  const origin = await clientOrigin(page);
  await page.mouse.move(origin.x + x, origin.y + y);
  await settle(page, 2);
}
async function click(page, x, y) {
  await point(page, x, y);
  await page.mouse.down();
  await settle(page, 2);
  await page.mouse.up();
  await settle(page, 2);
}
// A key is read as held state once a frame: it stays down for a few frames.
async function holdKey(page, key) {
  await page.keyboard.down(key);
  await settle(page, 3);
  await page.keyboard.up(key);
  await settle(page, 2);
}
// Presses `button` over the first cell, moves cell by cell through the others, releases.
async function drag(page, button, size, cells) {
  const centre = ([x, y]) => [x * size + size / 2, y * size + size / 2];
  await point(page, ...centre(cells[0]));
  await page.mouse.down({ button });
  await settle(page, 2);
  for (const cell of cells.slice(1)) await point(page, ...centre(cell));
  await page.mouse.up({ button });
  await settle(page, 2);
}
const park = (page) => point(page, Park.x, Park.y);
const column = (x, ys) => ys.map((y) => [x, y]);

try {
  // --- the controls and the keys ---------------------------------------------------------
  let page = await browser.page();
  await park(page);
  const base = { size: 32, heuristic: 1, directions: 1, start: [2, 12], target: [22, 12] };
  await click(page, 910, 120);  // "Find Path!"
  await park(page);
  await scenes.compare(page, "find_path", scenes.writeMap("default.map", base), ["--lines"]);

  await point(page, 12 * 32 + 16, 12 * 32 + 16);  // a cell on the path; Autopath is ticked
  await holdKey(page, "w");
  await park(page);
  const wall = { ...base, walls: [[12, 12]] };
  await scenes.compare(page, "wall_key", scenes.writeMap("wall.map", wall), ["--lines"]);

  // The undo history's chords, read from their presses with the Control key held.
  await page.keyboard.press("Control+KeyZ");
  await settle(page, 3);
  await scenes.compare(page, "undo", scenes.writeMap("default.map", base), ["--lines"]);
  await page.keyboard.press("Control+KeyY");
  await settle(page, 3);
  await scenes.compare(page, "redo", scenes.writeMap("wall.map", wall), ["--lines"]);

  await page.selectOption('[data-control="6"]', { index: 3 });  // "Own Method"
  await settle(page);
  const own = scenes.writeMap("own.map", { ...wall, heuristic: 3 });
  await scenes.compare(page, "heuristic", own, ["--lines"]);

  await click(page, 917, 457);  // "Show Lines" off
  await click(page, 917, 477);  // "Show Gird" on
  await click(page, 817, 477);  // "Show Values" on
  await park(page);
  const shown = ["--grid", "--values", "--no-lines"];
  await scenes.compare(page, "check_boxes", own, shown);

  await page.locator('[data-control="7"]').fill("8");  // the track bar one step up: size 36
  await click(page, 860, 400);  // "Reset Map": start and target anew, Autopath searches
  await park(page);
  const reset = { size: 36, heuristic: 3, directions: 1, start: [2, 10], target: [19, 10] };
  await scenes.compare(page, "track_bar_reset", scenes.writeMap("reset36.map", reset), shown,
                       { size: 36 });

  await point(page, 5 * 36 + 18, 5 * 36 + 18);
  await holdKey(page, "s");  // the start moves to (5, 5)
  await park(page);
  await scenes.compare(page, "start_key", scenes.writeMap("start36.map", { ...reset, start: [5, 5] }),
                       shown, { size: 36 });

  const before = await frameCount(page);
  await page.keyboard.press("Escape");
  await page.waitForSelector("#scene[data-ended='1']");
  const ended = await frameCount(page);
  await page.waitForTimeout(300);
  check(ended > before && (await frameCount(page)) === ended,
        "Escape ends the session: no frame after it");
  const note = await page.textContent("#session-note");
  check(note.startsWith("Escape has ended the session"), `the page says so: "${note}"`);
  await page.close();

  // --- the mouse -------------------------------------------------------------------------
  page = await browser.page();
  await park(page);
  const line = column(12, [8, 9, 10, 11, 12, 13, 14, 15, 16]);
  await drag(page, "left", 32, line);  // a wall line across the path, no tool selected
  await park(page);
  const lined = { ...base, walls: line };
  await scenes.compare(page, "wall_line", scenes.writeMap("line.map", lined), ["--lines"]);

  await drag(page, "left", 32, [[2, 12], [3, 13], [4, 14], [4, 15], [5, 16], [5, 17], [5, 18]]);
  await park(page);
  const moved = { ...lined, start: [5, 18] };
  await scenes.compare(page, "start_dragged", scenes.writeMap("start.map", moved), ["--lines"]);

  await drag(page, "right", 32, [[12, 11], [12, 12]]);  // the right button frees what it passes
  await park(page);
  const gap = scenes.writeMap("gap.map",
                              { ...moved, walls: column(12, [8, 9, 10, 13, 14, 15, 16]) });
  await scenes.compare(page, "right_button", gap, ["--lines"]);

  await click(page, 860, 70);  // "Wall" selects the tool and edits nothing
  await park(page);
  await scenes.compare(page, "panel_click", gap, ["--lines"]);
  await page.close();
} finally {
  await browser.close();
}
finish();
