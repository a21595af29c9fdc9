// The page around the program (platform/web/WebPage.cpp calls quillfenPage): the panel's
// controls as the program creates them, the input the program polls each frame, the canvas
// it presents to, files in and out, messages, and the inspector's panel. Nothing here decides
// anything about the program: it keeps the page's events until the program asks for them.
"use strict";

const quillfenPage = (() => {
  const client = document.getElementById("client");
  const canvas = document.getElementById("scene");
  const context = canvas.getContext("2d");
  const picture = context.createImageData(canvas.width, canvas.height);
  const ClientWidth = 1024;
  const ClientHeight = 768;
  const Kinds = ["button", "label", "combo", "trackbar", "field", "checkbox"];

  const controls = new Map();
  const controlEvents = [];
  const keyEvents = [];
  let keysReleased = false;
  const mouseEvents = [];
  const buttonsFromScene = new Set();
  let pointer = null;
  const uploads = [];
  const inspectorRequests = [];
  let frames = 0;
  let ended = false;

  // --- the panel ---------------------------------------------------------------------------
  // A click leaves the keyboard's focus where it was, as the desktop's panel does: keys go to
  // the program, never to the control last used.
  function keepFocus(element) {
    element.addEventListener("mousedown", (event) => {
      if (element.tagName !== "SELECT" && element.type !== "range") event.preventDefault();
    });
  }
  function report(id) { return () => { if (!ended) controlEvents.push(id); }; }
  function makeControl(id, kind, text) {
    switch (Kinds[kind]) {
      case "button": {
        const button = document.createElement("button");
        button.textContent = text;
        button.tabIndex = -1;
        button.addEventListener("click", report(id));
        return button;
      }
      case "combo": {
        const select = document.createElement("select");
        select.addEventListener("change", () => { report(id)(); select.blur(); });
        return select;
      }
      case "trackbar": {
        const range = document.createElement("input");
        range.type = "range";
        range.min = "0";
        range.max = "0";
        range.step = "1";
        range.addEventListener("input", report(id));
        range.addEventListener("change", () => { report(id)(); range.blur(); });
        return range;
      }
      case "field": {
        const field = document.createElement("input");
        field.type = "text";
        field.readOnly = true;
        field.tabIndex = -1;
        field.value = text;
        return field;
      }
      case "checkbox": {
        const label = document.createElement("label");
        const box = document.createElement("input");
        box.type = "checkbox";
        box.tabIndex = -1;
        box.addEventListener("click", report(id));
        label.append(box, document.createTextNode(text));
        return label;
      }
      default: {
        const label = document.createElement("div");
        label.textContent = text;
        return label;
      }
    }
  }
  function input(id) {
    const element = controls.get(id);
    if (!element) return null;
    return element.tagName === "LABEL" ? element.querySelector("input") : element;
  }

  // --- input -------------------------------------------------------------------------------
  function insideInspectorOrMessage(target) {
    return target instanceof Element && target.closest("#inspector, #messages") !== null;
  }
  window.addEventListener("keydown", (event) => {
    if (ended || insideInspectorOrMessage(event.target)) return;
    keyEvents.push({ code: event.code, down: true });
    // The keys the program reads do nothing else on the page (no scrolling, no going back);
    // the browser keeps its own chords, but for the undo history's.
    const chord = event.ctrlKey || event.altKey || event.metaKey;
    const undoChord = event.ctrlKey && (event.code === "KeyZ" || event.code === "KeyY");
    if (event.target.tagName !== "SELECT" && (!chord || undoChord)) event.preventDefault();
  });
  window.addEventListener("keyup", (event) => {
    keyEvents.push({ code: event.code, down: false });
  });
  // The page in the background holds no key, as the desktop's window does.
  window.addEventListener("blur", () => { keysReleased = true; keyEvents.length = 0; });

  document.addEventListener("mousemove", (event) => {
    const box = client.getBoundingClientRect();
    const x = Math.floor(event.clientX - box.left);
    const y = Math.floor(event.clientY - box.top);
    pointer = x >= 0 && y >= 0 && x < ClientWidth && y < ClientHeight ? { x, y } : null;
  });
  document.addEventListener("mouseleave", () => { pointer = null; });
  canvas.addEventListener("mousedown", (event) => {
    if (event.button !== 0 && event.button !== 2) return;
    event.preventDefault();
    client.focus({ preventScroll: true });
    buttonsFromScene.add(event.button);
    mouseEvents.push(1 + event.button * 2 + 1);
  });
  window.addEventListener("mouseup", (event) => {
    if (!buttonsFromScene.delete(event.button)) return;
    mouseEvents.push(1 + event.button * 2);
  });
  canvas.addEventListener("contextmenu", (event) => event.preventDefault());

  // --- files -------------------------------------------------------------------------------
  const chooser = document.getElementById("open-map");
  chooser.addEventListener("change", async () => {
    const file = chooser.files[0];
    chooser.value = "";
    if (!file) return;
    const name = file.name.replace(/[\/\\]/g, "_");
    Module.FS.writeFile(name, new Uint8Array(await file.arrayBuffer()));
    uploads.push(name);
  });

  // --- messages ----------------------------------------------------------------------------
  function showMessage(title, text) {
    const box = document.createElement("div");
    box.className = "message";
    box.setAttribute("role", "alertdialog");
    const heading = document.createElement("h3");
    heading.textContent = title;
    const body = document.createElement("p");
    body.className = "text";
    body.textContent = text;
    const ok = document.createElement("button");
    ok.textContent = "OK";
    ok.addEventListener("click", () => box.remove());
    box.append(heading, body, ok);
    document.getElementById("messages").append(box);
  }

  // --- the inspector's panel ---------------------------------------------------------------
  const inspector = document.getElementById("inspector");
  // The speed box's choices come with the first document, in the desktop's words.
  const speed = document.getElementById("replay-speed");
  speed.addEventListener("change", () => inspectorRequests.push(`speed ${speed.value}`));
  const slider = document.getElementById("replay-slider");
  slider.addEventListener("input", () => inspectorRequests.push(`goto ${slider.value}`));
  for (const button of inspector.querySelectorAll("#replay-bar button")) {
    button.addEventListener("click", () => inspectorRequests.push(button.dataset.request));
  }
  document.getElementById("inspector-close").addEventListener("click", () => {
    inspector.hidden = true;
    inspectorRequests.push("close");
  });
  const ReplayKeys = { ArrowLeft: "back", ArrowRight: "forward", Home: "first", End: "last",
                       Space: "play" };
  inspector.tabIndex = 0;
  inspector.addEventListener("keydown", (event) => {
    if (copyKey(event)) return;
    const request = ReplayKeys[event.code];
    if (!request || event.target.tagName === "SELECT") return;
    event.preventDefault();
    inspectorRequests.push(request);
  });
  inspector.addEventListener("focusin", () => { keysReleased = true; });

  const RowHeight = 18;
  const sections = new Map();
  // A section of the inspector's document: a title, a note, a text and a table whose rows are
  // drawn only where they are in view, so tens of thousands of them scroll smoothly.
  function sectionElement(id) {
    let section = sections.get(id);
    if (section) return section;
    const element = document.createElement("div");
    element.className = "section";
    element.id = `inspector-${id}`;
    const title = document.createElement("h3");
    const note = document.createElement("p");
    note.className = "note";
    const text = document.createElement("pre");
    const controls = document.createElement("div");
    controls.className = "controls";
    const entries = document.createElement("div");
    entries.className = "entries";
    const legend = document.createElement("div");
    legend.className = "legend";
    const head = document.createElement("table");
    head.className = "head";
    const rows = document.createElement("div");
    rows.className = "rows";
    const spacer = document.createElement("div");
    const body = document.createElement("table");
    body.style.position = "absolute";
    body.style.top = "0";
    rows.append(spacer, body);
    element.append(title, controls, note, entries, text, legend, head, rows);
    document.getElementById("inspector-sections").append(element);
    section = { element, title, note, text, controls, entries, legend, head, rows, spacer, body,
                data: null, entriesKey: null, switches: new Map(), marked: new Set(),
                anchor: null };
    rows.addEventListener("scroll", () => drawRows(section));
    body.addEventListener("mousedown", (event) => { if (event.shiftKey) event.preventDefault(); });
    body.addEventListener("click", (event) => {
      const row = event.target.closest("tr");
      if (!row) return;
      markRows(section, Number(row.dataset.row), event);
      if (row.dataset.request) inspectorRequests.push(row.dataset.request);
    });
    sections.set(id, section);
    return section;
  }
  // The rows chosen for copying, as the desktop's tables choose them: a click chooses one row,
  // Shift with the click the rows from the last one clicked, Ctrl with the click adds or takes
  // out one. Ctrl+C copies the chosen rows of the table clicked last (the open list before any
  // is), all of its rows when none is chosen; text selected on the page copies as the browser
  // copies it.
  let copySection = null;
  function markRows(section, index, event) {
    if (event.shiftKey && section.anchor !== null) {
      if (!event.ctrlKey && !event.metaKey) section.marked.clear();
      const [from, to] = [Math.min(section.anchor, index), Math.max(section.anchor, index)];
      for (let row = from; row <= to; row++) section.marked.add(row);
    } else if (event.ctrlKey || event.metaKey) {
      if (!section.marked.delete(index)) section.marked.add(index);
      section.anchor = index;
    } else {
      section.marked = new Set([index]);
      section.anchor = index;
    }
    copySection = section;
    drawRows(section);
  }
  function copyKey(event) {
    if (!(event.ctrlKey || event.metaKey) || event.code !== "KeyC") return false;
    const section = copySection ?? sections.get("open");
    if (!section || !window.getSelection().isCollapsed) return false;
    event.preventDefault();
    const rows = [...section.marked].sort((a, b) => a - b);
    inspectorRequests.push(["copy", section.data.id, ...rows].join(" "));
    return true;
  }
  function drawRows(section) {
    const rows = section.data.rows || [];
    const first = Math.max(0, Math.floor(section.rows.scrollTop / RowHeight) - 5);
    const count = Math.ceil((section.rows.clientHeight || 200) / RowHeight) + 10;
    const fragment = document.createDocumentFragment();
    for (let index = first; index < Math.min(rows.length, first + count); index++) {
      const [look, request, ...cells] = rows[index];
      const tr = document.createElement("tr");
      if (look) tr.className = look;
      // Beside the look the document gives, which the class names.
      if (section.marked.has(index)) tr.dataset.marked = "";
      tr.dataset.request = request;
      tr.dataset.row = String(index);
      for (const cell of cells) {
        const td = document.createElement("td");
        td.textContent = cell;
        tr.append(td);
      }
      fragment.append(tr);
    }
    section.body.replaceChildren(fragment);
    section.body.style.transform = `translateY(${first * RowHeight}px)`;
  }
  // A section's check boxes (each sends its request with 1 or 0), buttons and score; the boxes
  // are made once, so that one the document leaves unticked keeps what was clicked.
  function showControls(section, data) {
    const switches = data.switches || [];
    const buttons = data.buttons || [];
    section.controls.hidden = switches.length === 0 && buttons.length === 0;
    for (const [label, request, on, enabled, tip] of switches) {
      let box = section.switches.get(request);
      if (!box) {
        const wrapper = document.createElement("label");
        if (tip) wrapper.title = tip;
        box = document.createElement("input");
        box.type = "checkbox";
        box.dataset.request = request;
        box.addEventListener("change", () =>
          inspectorRequests.push(`${request} ${box.checked ? 1 : 0}`));
        wrapper.append(box, label);
        section.controls.append(wrapper);
        section.switches.set(request, box);
      }
      if (on !== null) box.checked = on;
      box.disabled = !enabled;
    }
    for (const [label, request, enabled] of buttons) {
      let button = section.controls.querySelector(`button[data-request="${request}"]`);
      if (!button) {
        button = document.createElement("button");
        button.textContent = label;
        button.dataset.request = request;
        button.addEventListener("click", () => inspectorRequests.push(request));
        section.controls.append(button);
      }
      button.disabled = !enabled;
    }
    if (data.score !== undefined) {
      let score = section.controls.querySelector(".score");
      if (!score) {
        score = document.createElement("span");
        score.className = "score";
        section.controls.append(score);
      }
      score.textContent = data.score;
    }
  }
  // Fields to type into, one row of them for each record; what is typed stays until other
  // records are asked ("key"), and the button sends it, tab between entries.
  function showEntries(section, data) {
    const entries = data.entries;
    section.entries.hidden = !entries;
    if (!entries) { section.entriesKey = null; return; }
    if (entries.key === section.entriesKey) return;
    section.entriesKey = entries.key;
    const table = document.createElement("table");
    const header = document.createElement("tr");
    for (const name of entries.columns) {
      const th = document.createElement("th");
      th.textContent = name;
      header.append(th);
    }
    table.append(header);
    const fields = [];
    entries.rows.forEach((cells, row) => {
      const tr = document.createElement("tr");
      for (const cell of cells) {
        const td = document.createElement("td");
        td.textContent = cell;
        tr.append(td);
      }
      for (const name of entries.columns.slice(cells.length)) {
        const input = document.createElement("input");
        input.name = `${name}${row}`;
        input.size = 5;
        fields.push(input);
        const td = document.createElement("td");
        td.append(input);
        tr.append(td);
      }
      table.append(tr);
    });
    const button = document.createElement("button");
    button.textContent = entries.button;
    button.addEventListener("click", () => {
      const typed = fields.map((input) => input.value.replaceAll("\t", " "));
      inspectorRequests.push([entries.request, ...typed].join("\t"));
    });
    section.entries.replaceChildren(table, button);
  }
  function showLegend(section, data) {
    section.legend.hidden = !data.legend;
    if (!data.legend || section.legend.childElementCount > 0) return;
    for (const [red, green, blue, colour, meaning] of data.legend) {
      const line = document.createElement("span");
      const swatch = document.createElement("span");
      swatch.className = "swatch";
      swatch.style.color = `rgb(${red}, ${green}, ${blue})`;
      swatch.textContent = "\u25A0";
      const name = document.createElement("b");
      name.textContent = colour;
      line.append(swatch, " ", name, `: ${meaning}`);
      section.legend.append(line);
    }
  }
  function showSection(data) {
    const section = sectionElement(data.id);
    section.data = data;
    showControls(section, data);
    showEntries(section, data);
    showLegend(section, data);
    section.title.textContent = data.title || "";
    section.title.hidden = !data.title;
    section.note.textContent = data.note || "";
    section.note.hidden = data.note === undefined || (data.note === "" && data.id !== "open");
    section.text.textContent = data.text || "";
    section.text.hidden = data.text === undefined;
    const table = Array.isArray(data.columns);
    section.head.hidden = section.rows.hidden = !table;
    if (!table) return;
    const header = document.createElement("tr");
    for (const name of data.columns) {
      const th = document.createElement("th");
      th.textContent = name;
      header.append(th);
    }
    section.head.replaceChildren(header);
    section.rows.classList.toggle("short", data.rows.length <= 16);
    section.spacer.style.height = `${data.rows.length * RowHeight}px`;
    if (data.scrollTo !== undefined) {
      const top = data.scrollTo * RowHeight;
      const view = section.rows;
      if (top < view.scrollTop || top + RowHeight > view.scrollTop + view.clientHeight) {
        view.scrollTop = Math.max(0, top - view.clientHeight / 2);
      }
    }
    drawRows(section);
  }
  function publishInspector(json) {
    const document_ = JSON.parse(json);
    if (document_.open) inspector.hidden = false;
    if (document_.replay) {
      const replay = document_.replay;
      if (replay.steps) {
        const requests = ["first", "back", "forward", "last"];
        replay.steps.forEach((words, i) => {
          document.querySelector(`#replay-bar button[data-request="${requests[i]}"]`).textContent = words;
        });
      }
      if (replay.speeds && speed.options.length === 0) {
        for (const [text, value] of replay.speeds) speed.add(new Option(text, String(value)));
        speed.selectedIndex = replay.speed;
      }
      document.getElementById("replay-state").textContent = replay.state;
      document.getElementById("replay-play").textContent = replay.play;
      slider.max = String(replay.last);
      slider.value = String(replay.shown);
    }
    for (const section of document_.sections || []) showSection(section);
  }

  return {
    createControl(id, kind, x, y, width, height, text) {
      const element = makeControl(id, kind, text);
      element.classList.add("control", Kinds[kind] || "label");
      element.dataset.control = String(id);
      Object.assign(element.style, { left: `${x}px`, top: `${y}px`, width: `${width}px`,
                                     height: `${height}px` });
      keepFocus(element);
      controls.set(id, element);
      client.append(element);
    },
    appendComboItem(id, text) { input(id)?.add(new Option(text)); },
    setTrackBarRange(id, maximum) { const range = input(id); if (range) range.max = String(maximum); },
    controlState(id) {
      const element = input(id);
      if (!element) return 0;
      if (element.tagName === "SELECT") return element.selectedIndex;
      if (element.type === "range") return Number(element.value);
      if (element.type === "checkbox") return element.checked ? 1 : 0;
      return 0;
    },
    setControlState(id, value) {
      const element = input(id);
      if (!element) return;
      if (element.tagName === "SELECT") {
        if (value >= 0 && value < element.options.length) element.selectedIndex = value;
      } else if (element.type === "range") {
        element.value = String(value);
      } else if (element.type === "checkbox") {
        element.checked = value === 1;
      }
    },
    setControlText(id, text) {
      const element = controls.get(id);
      if (!element) return;
      if (element.tagName === "INPUT") element.value = text;
      else if (element.tagName === "LABEL") element.lastChild.textContent = text;
      else element.textContent = text;
    },
    nextControlEvent() { return controlEvents.length > 0 ? controlEvents.shift() : 0; },
    nextKeyEvent() {
      const released = keysReleased;
      keysReleased = false;
      const event = keyEvents.shift();
      return event ? { released, code: event.code, down: event.down }
                   : { released, code: null, down: false };
    },
    pointerX() { return pointer ? pointer.x : -1; },
    pointerY() { return pointer ? pointer.y : -1; },
    nextMouseEvent() { return mouseEvents.length > 0 ? mouseEvents.shift() : 0; },
    presentRows(rgba, width, firstRow, rowCount) {
      if (rowCount > 0) {
        picture.data.set(rgba, firstRow * width * 4);
        context.putImageData(picture, 0, 0, 0, firstRow, width, rowCount);
      }
      frames += 1;
      if (frames === 1) window.quillfenFirstFrameAt = performance.now();
      canvas.dataset.frames = String(frames);
    },
    chooseFile() { chooser.click(); },
    nextUploadedFile() { return uploads.length > 0 ? uploads.shift() : null; },
    offerDownload(bytes, name, type) {
      const url = URL.createObjectURL(new Blob([bytes], { type }));
      const link = document.createElement("a");
      link.href = url;
      link.download = name;
      link.click();
      setTimeout(() => URL.revokeObjectURL(url), 60000);
    },
    showMessage,
    copyText(text) {
      navigator.clipboard.writeText(text).catch((error) =>
        showMessage("Quillfen: problem", `cannot copy the rows: ${error.message}`));
    },
    endSession() {
      ended = true;
      canvas.dataset.ended = "1";
      const note = document.getElementById("session-note");
      note.textContent = "Escape has ended the session, as it ends the desktop program. " +
                         "Reload the page to start again.";
      note.classList.add("ended");
    },
    publishInspector,
    nextInspectorRequest() { return inspectorRequests.length > 0 ? inspectorRequests.shift() : null; },
  };
})();

// ?map=NAME opens maps/NAME of this site at start, as `quillfen MAPFILE` does on the desktop.
// A name that would leave the maps folder is refused.
function mapNameOfAddress() {
  const name = new URLSearchParams(location.search).get("map");
  if (name === null || name === "") return { name: null };
  if (name.includes("/") || name.includes("\\") || name.includes("..")) {
    return { name: null, refused: name };
  }
  return { name };
}

var Module = {
  async onRuntimeInitialized() {
    // The files the person opens and the maps of the address have a folder of their own, so
    // that no name meets the program's own files; messages name them as they were named.
    Module.FS.mkdir("/files");
    Module.FS.chdir("/files");
    const { name, refused } = mapNameOfAddress();
    if (refused !== undefined) {
      quillfenPage.showMessage("Quillfen: problem",
                               `${refused}: not a map of this site (a name without folders)`);
    }
    if (name === null) {
      Module.callMain([]);
      return;
    }
    try {
      const response = await fetch(`maps/${encodeURIComponent(name)}`);
      if (response.ok) Module.FS.writeFile(name, new Uint8Array(await response.arrayBuffer()));
    } catch (error) {
      // Not written: the program says it cannot read the file, as for any missing map.
    }
    Module.callMain([name]);
  },
};
