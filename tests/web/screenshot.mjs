// The README's picture of the web edition: the maze with its search, the replay a few states
// back, the inspector open beside the scene, in headless Chromium.
//   node tests/web/screenshot.mjs SITE FILE
import { openSite, settle } from "./browser.mjs";

const [site, file] = process.argv.slice(2);
const browser = await openSite(site);
try {
  const page = await browser.page("?map=maze.map");
  const box = await page.locator("#client").boundingBox();
  await page.mouse.click(box.x + 960, box.y + 720);  // "Inspector…"
  for (let step = 0; step < 12; step++) await page.click("#replay-bar [data-request=back]");
  await page.mouse.move(box.x + 5 * 64 + 32, box.y + 4 * 64 + 32);
  await settle(page, 5);
  await page.screenshot({ path: file, fullPage: true });
} finally {
  await browser.close();
}
