// The web edition's figures, each beside the native one of the same run where there is one:
// the site's size, the time from navigation to the first frame, the heaviest searches and a
// full redraw (bench/web/WebBench.cpp, compiled both ways).
//   node tests/web/bench.mjs NATIVE_BENCH [RUNS]
// after scripts/web --build-only and a release build of quillfen-web-bench. Set
// QUILLFEN_BENCH_CORES (e.g. "3") to pin the native run and the browser to those cores.
import { execFileSync } from "node:child_process";
import { statSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { openSite } from "./browser.mjs";

const root = join(dirname(fileURLToPath(import.meta.url)), "..", "..");
const web = join(root, "build", "web");
const [native, runs = "15"] = process.argv.slice(2);
const cores = process.env.QUILLFEN_BENCH_CORES;

function nativeFigures() {
  const command = [native, join(web, "glyphs.txt"), runs];
  const text = cores ? execFileSync("taskset", ["-c", cores, ...command], { encoding: "utf8" })
                     : execFileSync(command[0], command.slice(1), { encoding: "utf8" });
  return JSON.parse(text);
}

const site = join(web, "site");
const sizes = Object.fromEntries(["quillfen.wasm", "quillfen.js", "page.js", "page.css", "index.html"]
  .map((file) => [file, statSync(join(site, file)).size]));

function fasterOf(first, second) {
  return Object.fromEntries(Object.entries(first).map(([name, timing]) => [name, {
    ...timing,
    fastest: Math.min(timing.fastest, second[name].fastest),
    median: Math.min(timing.median, second[name].median),
  }]));
}

const before = nativeFigures();
const browser = await openSite(web);
try {
  // Navigation to the first frame presented, in a fresh page each time.
  const firstFrames = [];
  for (const query of ["", "", "", "?map=maze.map", "?map=maze.map", "?map=maze.map"]) {
    const page = await browser.page(`site/${query}`);
    firstFrames.push({ query, ms: await page.evaluate(() => window.quillfenFirstFrameAt) });
    await page.context().close();
  }
  const context = await browser.browser.newContext();
  const page = await context.newPage();
  await page.goto(`${browser.address}bench-site/?runs=${runs}`);
  await page.waitForFunction(() => window.benchResult !== undefined, null, { timeout: 600000 });
  const inBrowser = JSON.parse(await page.evaluate(() => window.benchResult));
  await context.close();
  // The machine may be shared: the native reference is taken before and after the browser's
  // run, and the faster of the two kept, so a busy moment does not flatter the browser.
  const onMachine = fasterOf(before, nativeFigures());

  console.log(`site: ${Object.entries(sizes).map(([file, bytes]) => `${file} ${bytes} B`).join(", ")}` +
              `; total ${Object.values(sizes).reduce((a, b) => a + b, 0)} B`);
  for (const { query, ms } of firstFrames) {
    console.log(`navigation to first frame${query ? ` (${query})` : ""}: ${ms.toFixed(1)} ms`);
  }
  console.log("case (closed)          browser fastest/median us   native fastest/median us   " +
              "ratio (fastest)");
  let worst = { name: "", browser: 0, native: 0 };
  for (const [name, timing] of Object.entries(inBrowser)) {
    const reference = onMachine[name];
    const ratio = timing.fastest / reference.fastest;
    console.log(`${`${name} (${timing.closed})`.padEnd(23)}` +
                `${`${timing.fastest} / ${timing.median}`.padEnd(28)}` +
                `${`${reference.fastest} / ${reference.median}`.padEnd(27)}${ratio.toFixed(2)}`);
    if (name.startsWith("search") && timing.fastest > worst.browser) {
      worst = { name, browser: timing.fastest, native: reference.fastest };
    }
  }
  console.log(`worst search in the browser: ${worst.name}, ${worst.browser} us against ` +
              `${worst.native} us natively (${(worst.browser / worst.native).toFixed(2)}x)`);
} finally {
  await browser.close();
}
