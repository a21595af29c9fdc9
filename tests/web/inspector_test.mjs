// The inspector as a panel of the page: its replay, stepped by its buttons, its keys and the
// program's comma and full stop, shows the states `--stop-after K --png` draws; its tables
// select a cell and choose a combination as the desktop's do, and a list of tens of thousands
// of records keeps only the rows in view on the page.
import { execFileSync } from "node:child_process";
import { openSite, settle } from "./browser.mjs";
import { Park, Scenes, check, finish } from "./scene.mjs";

const [site, solver, work] = process.argv.slice(2);
const scenes = new Scenes(solver, work);
const browser = await openSite(site);

const expansions = (map) =>
  Number(/^expansions (\d+)$/m.exec(execFileSync(solver, [map], { encoding: "utf8" }))[1]);
async function clickClient(page, x, y) {
  const box = await page.locator("#client").boundingBox();
  await page.mouse.click(box.x + x, box.y + y);
  await page.mouse.move(box.x + Park.x, box.y + Park.y);
  await settle(page);
}
async function holdKey(page, key) {
  await page.keyboard.down(key);
  await settle(page, 3);
  await page.keyboard.up(key);
  await settle(page, 2);
}
const stateText = (page) => page.textContent("#replay-state");

try {
  const map = scenes.writeMap("default.map",
                              { size: 32, heuristic: 1, directions: 1, start: [2, 12], target: [22, 12] });
  const last = expansions(map);
  const page = await browser.page();
  await clickClient(page, 910, 120);  // "Find Path!"
  await holdKey(page, "Comma");
  await holdKey(page, "Comma");
  await holdKey(page, "Comma");
  await scenes.compare(page, "back3", map, ["--lines", "--stop-after", String(last - 3)]);
  await holdKey(page, "Period");
  await scenes.compare(page, "forward1", map, ["--lines", "--stop-after", String(last - 2)]);

  await clickClient(page, 960, 720);  // "Inspector…"
  check(await page.isVisible("#inspector"), "Inspector… shows the panel beside the scene");
  const barWords = await page.$$eval("#replay-bar button", (buttons) => buttons.map((b) => b.textContent));
  check(barWords.join(" / ") === "|< First / < Back / Play / Forward > / Last >|",
        `the replay bar's buttons carry the desktop's words: ${barWords.join(" / ")}`);
  await page.focus("#inspector");
  await page.keyboard.press("Home");
  await settle(page);
  check((await stateText(page)) === `State 0 of ${last}`, `Home: "${await stateText(page)}"`);
  await scenes.compare(page, "first", map, ["--lines", "--stop-after", "0"]);
  await page.keyboard.press("ArrowRight");
  await page.click("#replay-bar [data-request=forward]");
  await settle(page);
  await scenes.compare(page, "state2", map, ["--lines", "--stop-after", "2"]);

  // The step into state 2: its heading and one numbered line for each offer, as the
  // desktop's step panel lists them (the native panel test holds them to the content).
  const heading = await page.textContent("#inspector-step h3");
  const offers = (await page.textContent("#inspector-step pre")).split("\n");
  check(/^State 2: chose #\d+ \(\d+, \d+\) with F \d+, G \d+, H \d+ and expanded it; \d+ offers:$/
          .test(heading) && Number(/(\d+) offers:$/.exec(heading)[1]) === offers.length &&
        offers.every((line, i) => line.startsWith(`${i + 1}. (`)),
        `the step section: "${heading}" with ${offers.length} lines`);
  check((await page.$$eval("#inspector-closed tr.entered", (rows) => rows.length)) >= 1,
        "the expanded node's row is marked as entered at this state");

  // Predict: a click on the open record chosen next is right and shows the step; one on
  // another record is wrong and the search still takes its own.
  const nextRequest = () => page.getAttribute("#inspector-open tr.next", "data-request");
  const predictBox = "#inspector-predict input[data-request=predict]";
  const score = () => page.textContent("#inspector-predict .score");
  const rightPick = await nextRequest();
  await page.check(predictBox);
  await settle(page);
  check((await page.$$eval("#inspector-open tr.next", (rows) => rows.length)) === 0,
        "predicting hides the next choice");
  await page.click(`#inspector-open tr[data-request='${rightPick}']`);
  await settle(page);
  check((await stateText(page)) === `State 3 of ${last}` && (await score()) === "1 of 1 right",
        `a right guess: "${await stateText(page)}", "${await score()}"`);
  await page.uncheck(predictBox);
  await settle(page);
  const wrongPick = await page.$eval("#inspector-open .rows tr:not(.next)", (row) => row.dataset.request);
  await page.check(predictBox);
  await settle(page);
  await page.click(`#inspector-open tr[data-request='${wrongPick}']`);
  await settle(page);
  const answer = await page.textContent("#inspector-predict pre");
  check((await score()) === "1 of 2 right" && answer.length > 0,
        `a wrong guess: "${await score()}", "${answer}"`);
  await page.uncheck(predictBox);
  await settle(page);

  // An overlay switch draws its marks over the shown state as the solver's option does.
  await page.click("#replay-bar [data-request=first]");
  await page.click("#replay-bar [data-request=forward]");
  await page.click("#replay-bar [data-request=forward]");
  const tiesTip = await page.$eval("#inspector-overlays input[data-request='overlay ties']",
                                   (box) => box.parentElement.title);
  check(tiesTip === "Every open record sharing the lowest F, the one chosen next apart",
        `the ties switch says what it draws, as the desktop's tooltip does: "${tiesTip}"`);
  await page.check("#inspector-overlays input[data-request='overlay ties']");
  await settle(page, 3);
  await scenes.compare(page, "ties", map, ["--lines", "--stop-after", "2", "--ties"]);
  await page.uncheck("#inspector-overlays input[data-request='overlay ties']");
  await settle(page, 3);
  await scenes.compare(page, "ties_off", map, ["--lines", "--stop-after", "2"]);
  await page.click("#replay-bar [data-request=last]");
  await settle(page);
  check((await page.textContent("#inspector-open .note")) === "The search has ended.",
        "at the end the next choice says the search has ended");
  await scenes.compare(page, "end", map, ["--lines"]);

  // A closed record's row selects its cell; the cell panel describes the cell under the
  // pointer.
  await page.click("#inspector-closed tr[data-request='select 2 12']");
  await settle(page);
  check((await page.getAttribute("#inspector-closed tr[data-request='select 2 12']", "class")) ===
        "selected", "a clicked row is the selected cell's");
  const box = await page.locator("#client").boundingBox();
  await page.mouse.move(box.x + 2 * 32 + 16, box.y + 12 * 32 + 16);
  await settle(page);
  const described = (await page.textContent("#inspector-cell pre")).split("\n")[0];
  check(described === "Cell (2, 12): free", `the cell panel: "${described}"`);
  await page.mouse.move(box.x + Park.x, box.y + Park.y);

  // A comparison row searches with its combination, as the panel's own choice would.
  await page.click("#inspector-comparison tr[data-request='choose 0 2']");
  await settle(page, 4);
  const heuristic = await page.$eval('[data-control="6"]', (select) => select.selectedIndex);
  const directions = await page.$eval('[data-control="9"]', (select) => select.selectedIndex);
  check(heuristic === 0 && directions === 2, `the comparison's row chose ${heuristic} ${directions}`);
  await scenes.compare(page, "chosen_combination",
                       scenes.writeMap("chosen.map", { size: 32, heuristic: 0, directions: 2,
                                                       start: [2, 12], target: [22, 12] }),
                       ["--lines"]);
  await page.close();

  // Tens of thousands of records: the page holds the rows in view, and scrolls to the last.
  const big = scenes.writeMap("big.map", { size: 4, heuristic: 0, directions: 0, start: [1, 1],
                                           target: [200, 190] });
  const large = await browser.page();
  await large.setInputFiles("#open-map", big);
  await settle(large, 4);
  await clickClient(large, 960, 720);
  await settle(large, 4);
  const title = await large.textContent("#inspector-closed h3");
  const records = Number(/\((\d+)\)/.exec(title)[1]);
  const inPage = await large.$$eval("#inspector-closed tr", (rows) => rows.length);
  check(records > 30000 && inPage < 100, `${title}: ${inPage} rows on the page`);
  await large.$eval("#inspector-closed .rows", (view) => { view.scrollTop = view.scrollHeight; });
  await large.waitForTimeout(100);
  const lastRow = await large.$$eval("#inspector-closed tbody tr, #inspector-closed .rows tr",
                                     (rows) => rows[rows.length - 1]?.dataset.row);
  check(Number(lastRow) === records - 1, `scrolled to the end, the last row is ${lastRow}`);
  await large.close();
} finally {
  await browser.close();
}
finish();
