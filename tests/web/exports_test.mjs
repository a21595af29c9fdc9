// The inspector panel's exports and copy: Export Steps…, Save Trace… and Save Animation…
// download the very files the solver writes of the same map (the desktop's inspector writes
// the solver's files, under the title "the map"), before any search they say that none has
// run, and Ctrl+C in a table puts the rows chosen by click, Shift and Ctrl on the clipboard,
// under the table's header, as the desktop's copy words them (the native InspectorCopyText
// test holds those words to the desktop's models).
import { execFileSync } from "node:child_process";
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { clickClient, downloadOf, openSite, settle } from "./browser.mjs";
import { Scenes, check, finish } from "./scene.mjs";

const [site, solver, work] = process.argv.slice(2);
const scenes = new Scenes(solver, work);
const browser = await openSite(site);

async function clickAndSettle(page, x, y) {
  await clickClient(page, x, y);
  await settle(page);
}
const exportButton = (page, text) =>
  page.locator("#inspector-exports button", { hasText: text });
const download = (page, text, file) =>
  downloadOf(page, () => exportButton(page, text).click(), file);
// What the solver writes of `map` with `option FILE`.
function solverFile(map, option, name) {
  const file = join(work, name);
  execFileSync(solver, [map, option, file], {
    env: { ...process.env, QT_QPA_PLATFORM: "offscreen" }, stdio: ["ignore", "ignore", "pipe"],
  });
  return readFileSync(file);
}

try {
  // Named as the desktop's inspector titles its worksheet, so the solver's heading is the same.
  const walls = [[8, 9], [8, 10], [8, 11], [8, 12], [8, 13], [8, 14], [9, 14], [10, 14]];
  const map = scenes.writeMap("the map", { size: 32, heuristic: 2, directions: 1, start: [2, 12],
                                           target: [20, 11], walls });
  const page = await browser.page();
  await page.context().grantPermissions(["clipboard-read", "clipboard-write"],
                                        { origin: browser.address });
  await clickAndSettle(page, 960, 720);  // "Inspector…"
  await exportButton(page, "Export Steps…").click();
  await settle(page);
  const problem = await page.textContent("#messages .message .text");
  check(problem === "no search has run yet", `an export before any search: "${problem}"`);
  await page.click("#messages .message button");

  await page.setInputFiles("#open-map", map);
  await settle(page, 4);
  await clickAndSettle(page, 910, 120);  // "Find Path!"
  await page.click("#replay-bar [data-request=first]");  // the exports are of the whole search
  await settle(page);
  const buttons = await page.$$eval("#inspector-exports button", (all) => all.map((b) => b.textContent));
  check(buttons.join("|") === "Save Animation…|Export Steps…|Save Trace…",
        `the export buttons, in the desktop's words and order: ${buttons.join(", ")}`);
  for (const [text, option, name, type] of [["Export Steps…", "--worksheet", "quillfen.md"],
                                            ["Save Trace…", "--trace", "quillfen.json"],
                                            ["Save Animation…", "--animation", "quillfen.gif"]]) {
    const file = join(work, `page-${name}`);
    const suggested = await download(page, text, file);
    const expected = solverFile(map, option, `solver-${name}`);
    check(suggested === name && readFileSync(file).equals(expected),
          `${text} downloads ${suggested}, the solver's ${option} file (${expected.length} bytes)`);
  }

  // Ctrl+C: a click, a Shift+click and a Ctrl+click choose rows 1 to 3 and 5 of the closed list.
  await page.click("#replay-bar [data-request=last]");
  await settle(page);
  const rowsOf = (table) => page.$$eval(`#inspector-${table} .rows tr`, (rows) =>
    rows.map((row) => [...row.cells].map((cell) => cell.textContent).join("\t")));
  const headerOf = (table) => page.$$eval(`#inspector-${table} .head th`, (names) =>
    names.map((name) => name.textContent).join("\t"));
  const clipboard = () => page.evaluate(() => navigator.clipboard.readText());
  const row = (table, index) => `#inspector-${table} .rows tr[data-row="${index}"]`;
  // Before any table is clicked, the whole open list, as the desktop's window copies it.
  await page.focus("#inspector");
  await page.keyboard.press("Control+KeyC");
  await settle(page);
  // The page draws the rows in view only: those must begin the copy, and the title counts all.
  const records = Number(/\((\d+)\)/.exec(await page.textContent("#inspector-open h3"))[1]);
  const drawn = [await headerOf("open"), ...(await rowsOf("open"))];
  const copiedOpen = (await clipboard()).split("\n");
  check(copiedOpen.length === records + 2 && copiedOpen.at(-1) === "" && drawn.length > 2 &&
        drawn.every((line, i) => copiedOpen[i] === line),
        `with no row chosen the open list is copied whole: ${copiedOpen.length - 2} of ${records}`);
  await page.click(row("closed", 1));
  await page.click(row("closed", 3), { modifiers: ["Shift"] });
  await page.click(row("closed", 5), { modifiers: ["Control"] });
  await page.keyboard.press("Control+KeyC");
  await settle(page);
  const closed = await rowsOf("closed");
  const closedText = [await headerOf("closed"), closed[1], closed[2], closed[3], closed[5], ""].join("\n");
  check((await clipboard()) === closedText, `the closed list's rows 1-3 and 5 copied:\n${closedText}`);

  // The comparison, judged beside the frames, copies as its rows read; a new click starts anew.
  await page.waitForFunction(() =>
    document.querySelectorAll("#inspector-comparison .rows tr").length === 16, null, { timeout: 30000 });
  await page.click(row("comparison", 7));
  await page.click(row("comparison", 2), { modifiers: ["Shift"] });
  await settle(page, 4);
  await page.keyboard.press("Control+KeyC");
  await settle(page);
  const compared = await rowsOf("comparison");
  const comparedText = [await headerOf("comparison"), ...compared.slice(2, 8), ""].join("\n");
  check((await clipboard()) === comparedText, `the comparison's rows 2-7 copied:\n${comparedText}`);
  await page.close();
} finally {
  await browser.close();
}
finish();
