// The panel on the page is the desktop's: every control with its text, position, size and
// initial state as the desktop's window creates it, and the combo boxes' items.
import { openSite, settle } from "./browser.mjs";
import { check, finish } from "./scene.mjs";

const [site] = process.argv.slice(2);

// id, kind, x, y, width, height, text: the desktop's panel.
const Panel = [
  [1, "button", 810, 10, 100, 40, "Start Pos"], [2, "button", 910, 10, 100, 40, "Target Pos"],
  [3, "button", 810, 50, 100, 40, "Wall"], [4, "button", 910, 50, 100, 40, "Delete"],
  [5, "button", 860, 100, 100, 40, "Find Path!"],
  [100, "label", 810, 165, 200, 15, "Select heuristic:"], [6, "combo", 810, 185, 200, 20, ""],
  [101, "label", 810, 220, 200, 15, "Directions:"], [9, "combo", 810, 240, 200, 20, ""],
  [102, "label", 810, 300, 200, 15, "Fieldsize:"], [7, "trackbar", 810, 320, 150, 20, ""],
  [8, "field", 980, 320, 30, 20, "32"],
  [10, "button", 810, 380, 100, 40, "Reset Map"], [11, "button", 910, 380, 100, 40, "Fill Map"],
  [12, "checkbox", 810, 450, 100, 15, "Autopath"], [13, "checkbox", 810, 470, 100, 15, "Show Values"],
  [14, "checkbox", 910, 470, 200, 15, "Show Gird"], [15, "checkbox", 910, 450, 200, 15, "Show Lines"],
  [16, "field", 830, 520, 150, 20, ""],
  [104, "label", 830, 575, 200, 15, "W -  Set Wall"], [105, "label", 830, 590, 200, 15, "S  -  Set Start"],
  [106, "label", 830, 605, 200, 15, "T  -  Set Target"],
  [107, "label", 830, 630, 200, 15, "Enter  -  Use selected Tool"],
  [108, "label", 830, 645, 200, 15, "Backspace  -  Delete Wall"],
  [103, "label", 840, 750, 200, 15, "Quillfen: A* step by step"],
  [20, "button", 810, 670, 100, 30, "Open Map\u2026"], [21, "button", 910, 670, 100, 30, "Save Map\u2026"],
  [22, "button", 810, 705, 100, 30, "Save Picture\u2026"], [23, "button", 910, 705, 100, 30, "Inspector\u2026"],
];
const States = { 6: 1, 9: 1, 7: 7, 12: 1, 13: 0, 14: 0, 15: 1 };
const Items = {
  6: ["None", "Manhatten", "Diagonal Shortcut", "Own Method"],
  9: ["Eight", "Eight (no cutting)", "Four (h/v)", "Four (diagonal)"],
};

const browser = await openSite(site);
try {
  const page = await browser.page();
  await settle(page);
  const shown = await page.evaluate(() => {
    const client = document.getElementById("client").getBoundingClientRect();
    return [...document.querySelectorAll("[data-control]")].map((element) => {
      const box = element.getBoundingClientRect();
      const input = element.tagName === "LABEL" ? element.querySelector("input") : element;
      return {
        id: Number(element.dataset.control),
        kind: [...element.classList].find((name) => name !== "control"),
        box: [box.left - client.left, box.top - client.top, box.width, box.height],
        // A combo box's and a track bar's own text is empty: their items and position are not.
        text: element.tagName === "SELECT" || element.type === "range" ? ""
            : element.tagName === "INPUT" ? element.value : element.textContent,
        state: input.tagName === "SELECT" ? input.selectedIndex
             : input.type === "range" ? Number(input.value)
             : input.type === "checkbox" ? (input.checked ? 1 : 0) : null,
        items: input.tagName === "SELECT" ? [...input.options].map((option) => option.text) : null,
        maximum: input.type === "range" ? Number(input.max) : null,
      };
    });
  });
  check(shown.length === Panel.length, `${shown.length} controls, the desktop has ${Panel.length}`);
  Panel.forEach(([id, kind, x, y, width, height, text], place) => {
    const control = shown[place];
    if (!control || control.id !== id) {
      check(false, `control ${place} is ${control?.id}, not ${id}: the desktop's order`);
      return;
    }
    const where = [x, y, width, height];
    check(control.kind === kind && control.text === text &&
          control.box.every((value, at) => Math.abs(value - where[at]) < 0.5),
          `control ${id} "${text}": a ${control.kind} "${control.text}" at ${control.box.join(",")}`);
    if (id in States) {
      check(control.state === States[id], `control ${id} starts at ${control.state}`);
    }
    if (id in Items) {
      check(JSON.stringify(control.items) === JSON.stringify(Items[id]),
            `control ${id} offers ${control.items.join(", ")}`);
    }
  });
  check(shown.find((control) => control.id === 7).maximum === 15, "the track bar has 16 steps");
  await page.close();
} finally {
  await browser.close();
}
finish();
