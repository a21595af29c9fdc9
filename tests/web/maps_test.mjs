// Every example map opened through the page's address (?map=NAME) shows, on its first frames,
// the solver's picture of it with the window's start-up options (the lines shown), pixel for
// pixel; a name that would leave the site's maps folder is refused.
import { readdirSync } from "node:fs";
import { join } from "node:path";
import { openSite, settle } from "./browser.mjs";
import { Scenes, check, finish } from "./scene.mjs";

const [site, solver, examples, work] = process.argv.slice(2);
const scenes = new Scenes(solver, work);
const browser = await openSite(site);
try {
  for (const name of readdirSync(examples).filter((file) => file.endsWith(".map")).sort()) {
    const page = await browser.page(`?map=${encodeURIComponent(name)}`);
    await scenes.compare(page, name, join(examples, name), ["--lines"], { pointer: null });
    await page.close();
  }
  const refused = await browser.page("?map=..%2Fpage.js");
  await settle(refused);
  const message = await refused.textContent("#messages .message .text");
  check(message === "../page.js: not a map of this site (a name without folders)",
        `?map with a folder is refused: "${message}"`);
  await refused.close();
} finally {
  await browser.close();
}
finish();
