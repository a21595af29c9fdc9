// Open Map…, Save Map… and Save Picture… through the browser's file chooser and downloads: a
// map opened shows as the solver draws it; a malformed one gets the desktop's message and the
// map stays as it was; the map and the picture saved are the ones shown.
import { execFileSync, spawnSync } from "node:child_process";
import { join } from "node:path";
import { writeFileSync } from "node:fs";
import {
  clickClient, decodePng, differingPixels, downloadOf, openSite, settle,
} from "./browser.mjs";
import { Park, Scenes, check, finish } from "./scene.mjs";

const [site, solver, work] = process.argv.slice(2);
const scenes = new Scenes(solver, work);
const browser = await openSite(site);

async function openThrough(page, file) {
  const [chooser] = await Promise.all([page.waitForEvent("filechooser"),
                                       clickClient(page, 860, 685)]);  // "Open Map…"
  await chooser.setFiles(file);
  await settle(page, 4);
}
const download = (page, x, y, file) => downloadOf(page, () => clickClient(page, x, y), file);
const report = (map) => execFileSync(solver, [map], { cwd: work, encoding: "utf8" });

try {
  const page = await browser.page();
  const box = await page.locator("#client").boundingBox();
  await page.mouse.move(box.x + Park.x, box.y + Park.y);
  const walls = [[20, 10], [20, 11], [20, 12], [20, 13], [20, 14], [21, 14], [22, 14]];
  const other = scenes.writeMap("other.map", { size: 16, heuristic: 3, directions: 0,
                                               start: [4, 4], target: [40, 30], walls });
  await openThrough(page, other);
  await scenes.compare(page, "opened", other, ["--lines"], { size: 16 });

  const bad = join(work, "bad.map");
  writeFileSync(bad, "fieldsize 16 heuristic 9 directions 0 start 1 1 target 2 2\n");
  const desktop = spawnSync(solver, ["bad.map"], { cwd: work, encoding: "utf8" }).stderr.trim();
  await openThrough(page, bad);
  const title = await page.textContent("#messages .message h3");
  const message = await page.textContent("#messages .message .text");
  check(title === "Quillfen: problem" && message === desktop,
        `a malformed map is refused with the desktop's words: "${title}: ${message}"`);
  await page.click("#messages .message button");
  await page.mouse.move(box.x + Park.x, box.y + Park.y);
  await scenes.compare(page, "bad_file_keeps_the_map", other, ["--lines"], { size: 16 });

  const savedMap = join(work, "saved.map");
  const mapName = await download(page, 960, 685, savedMap);  // "Save Map…"
  check(mapName === "quillfen.map" && report(savedMap) === report(other),
        `the saved map (${mapName}) gives the solver the search shown`);

  const savedPicture = join(work, "saved.png");
  const pictureName = await download(page, 860, 720, savedPicture);  // "Save Picture…"
  const { count } = differingPixels(decodePng(savedPicture).rgba,
                                    scenes.picture("saved", other, ["--lines"]));
  check(pictureName === "quillfen.png" && count === 0,
        `the saved picture (${pictureName}) equals the solver's: ${count} pixels differ`);
  await page.close();
} finally {
  await browser.close();
}
finish();
