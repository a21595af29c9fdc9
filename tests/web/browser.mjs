// What the web edition's tests and benchmark share: the site served on a free port, the
// installed Chromium started headless by playwright-core (which downloads no browser), and
// the scene's pixels read from the canvas and from the solver's PNG files.
import { chromium } from "playwright-core";
import { execFileSync } from "node:child_process";
import { readFileSync } from "node:fs";
import { inflateSync } from "node:zlib";
import { serveSite } from "../../web/serve.mjs";

// The browser to drive: QUILLFEN_CHROMIUM, else chromium from PATH.
function chromiumPath() {
  if (process.env.QUILLFEN_CHROMIUM) return process.env.QUILLFEN_CHROMIUM;
  for (const name of ["chromium", "chromium-browser"]) {
    try {
      return execFileSync("sh", ["-c", `command -v ${name}`], { encoding: "utf8" }).trim();
    } catch {
      // the next name
    }
  }
  throw new Error("no Chromium found (install it with scripts/setup, or set QUILLFEN_CHROMIUM)");
}

export async function openSite(site) {
  const server = await serveSite(site, 0);
  // playwright starts the browser with a fresh profile of its own.
  const args = ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
                "--disable-background-networking", "--disable-component-update", "--disable-sync"];
  if (process.getuid?.() === 0) args.push("--no-sandbox");
  const browser = await chromium.launch({ executablePath: chromiumPath(), args, headless: true });
  const address = `http://127.0.0.1:${server.address().port}/`;
  return {
    address,
    browser,
    async page(query = "") {
      const context = await browser.newContext({ viewport: { width: 1700, height: 900 },
                                                  acceptDownloads: true });
      const page = await context.newPage();
      page.on("pageerror", (error) => console.error(`page error: ${error.message}`));
      await page.goto(`${address}${query}`);
      await waitForFrames(page, 1);
      return page;
    },
    async close() {
      await browser.close();
      server.close();
    },
  };
}

export async function frameCount(page) {
  return Number(await page.getAttribute("#scene", "data-frames"));
}

// Waits until `count` frames more than `after` have been presented.
export async function waitForFrames(page, count, after = 0) {
  await page.waitForFunction(
      ([wanted]) => Number(document.getElementById("scene").dataset.frames) >= wanted,
      [after + count], { timeout: 30000 });
}

// A click at a point of the page's client area, in the desktop window's coordinates.
export async function clickClient(page, x, y) {
  const box = await page.locator("#client").boundingBox();
  await page.mouse.click(box.x + x, box.y + y);
}

// Saves the download that `action` starts as `file`; returns the name the page offered.
export async function downloadOf(page, action, file) {
  const [saved] = await Promise.all([page.waitForEvent("download"), action()]);
  await saved.saveAs(file);
  return saved.suggestedFilename();
}

// Lets a few frames pass, so what the page was told has reached the program and the canvas.
export async function settle(page, frames = 3) {
  await waitForFrames(page, frames, await frameCount(page));
}

// The canvas's pixels as RGBA bytes.
export async function canvasPixels(page) {
  const data = await page.evaluate(() => {
    const canvas = document.getElementById("scene");
    const pixels = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
    let text = "";
    for (let i = 0; i < pixels.length; i += 0x8000) {
      text += String.fromCharCode.apply(null, pixels.subarray(i, i + 0x8000));
    }
    return btoa(text);
  });
  return Buffer.from(data, "base64");
}

// A PNG file of 8-bit RGB or RGBA (as the solver writes them) as RGBA bytes.
export function decodePng(file) {
  const bytes = readFileSync(file);
  let at = 8;
  let width = 0;
  let height = 0;
  let type = 0;
  const data = [];
  while (at < bytes.length) {
    const length = bytes.readUInt32BE(at);
    const kind = bytes.toString("latin1", at + 4, at + 8);
    const body = bytes.subarray(at + 8, at + 8 + length);
    if (kind === "IHDR") {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      type = body[9];
      if (body[8] !== 8 || (type !== 2 && type !== 6) || body[12] !== 0) {
        throw new Error(`${file}: not an 8-bit RGB(A) PNG without interlace`);
      }
    } else if (kind === "IDAT") {
      data.push(body);
    }
    at += 12 + length;
  }
  const channels = type === 6 ? 4 : 3;
  const raw = inflateSync(Buffer.concat(data));
  const stride = width * channels;
  const rows = Buffer.alloc(stride * height);
  for (let y = 0; y < height; y++) {
    const filter = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let x = 0; x < stride; x++) {
      const left = x >= channels ? rows[y * stride + x - channels] : 0;
      const up = y > 0 ? rows[(y - 1) * stride + x] : 0;
      const corner = x >= channels && y > 0 ? rows[(y - 1) * stride + x - channels] : 0;
      let value = line[x];
      if (filter === 1) value += left;
      else if (filter === 2) value += up;
      else if (filter === 3) value += (left + up) >> 1;
      else if (filter === 4) {
        const p = left + up - corner;
        const pa = Math.abs(p - left);
        const pb = Math.abs(p - up);
        const pc = Math.abs(p - corner);
        value += pa <= pb && pa <= pc ? left : pb <= pc ? up : corner;
      }
      rows[y * stride + x] = value & 0xff;
    }
  }
  const rgba = Buffer.alloc(width * height * 4);
  for (let pixel = 0; pixel < width * height; pixel++) {
    rgba[pixel * 4] = rows[pixel * channels];
    rgba[pixel * 4 + 1] = rows[pixel * channels + 1];
    rgba[pixel * 4 + 2] = rows[pixel * channels + 2];
    rgba[pixel * 4 + 3] = 255;
  }
  return { width, height, rgba };
}

// How many pixels differ, and the first of them, between two RGBA pictures 801 wide.
export function differingPixels(actual, expected, width = 801) {
  let count = 0;
  let first = null;
  for (let pixel = 0; pixel * 4 < expected.length; pixel++) {
    const at = pixel * 4;
    if (actual[at] !== expected[at] || actual[at + 1] !== expected[at + 1] ||
        actual[at + 2] !== expected[at + 2]) {
      count += 1;
      first ??= { x: pixel % width, y: Math.floor(pixel / width) };
    }
  }
  return { count, first };
}
