"use strict";

// The dictionary entry of the character in the "c" query, from the data
// compiled into the program: the character in the Kai face, its readings,
// radical, stroke count, simplified or traditional counterpart, and its
// stroke order.

function fact(list, term, value) {
  if (!value) return;
  const dt = document.createElement("dt");
  dt.textContent = term;
  const dd = document.createElement("dd");
  dd.textContent = value;
  list.append(dt, dd);
}

function factsColumn(entry) {
  const column = document.createElement("div");
  column.className = "facts";
  const glyph = document.createElement("div");
  glyph.className = "glyph";
  if (entry.strokeOrder && !ModianGlyphs.shown(entry.character)) {
    // No face has it: drawn from its strokes instead of an empty box.
    glyph.appendChild(ModianGlyphs.drawing(entry.strokeOrder));
  } else {
    glyph.textContent = entry.character;
  }
  const readings = document.createElement("p");
  readings.className = "readings";
  readings.textContent = entry.readings.join("  ");
  const list = document.createElement("dl");
  fact(list, "部首", entry.radical);
  fact(list, "笔画", entry.strokeCount > 0 ? `${entry.strokeCount}画` : "");
  fact(list, "繁体", entry.traditional.join(" "));
  fact(list, "简体", entry.simplified.join(" "));
  column.append(glyph, readings, list);
  return column;
}

// The stroke order, with "再看一遍" and "写一写", whose strokes may begin
// anywhere on `writingArea`.
function drawingColumn(entry, height, writingArea) {
  const column = document.createElement("div");
  column.className = "drawing";
  if (!entry.strokeOrder) {
    column.style.width = "240px";
    column.appendChild(ModianStrokes.messageElement("noStrokes"));
    return column;
  }
  const size = Math.min(260, height - 90);
  const animation = ModianStrokes.animate(column, entry, size);
  ModianStrokes.watchRow(column, entry, size, animation, writingArea);
  return column;
}

async function showEntry() {
  const panel = document.getElementById("panel");
  const area = ModianStrokes.placeInShownArea(panel);
  const character = ModianStrokes.query("c");
  const entry = await ModianStrokes.loadEntry(character);
  panel.replaceChildren();
  if (!entry) {
    panel.appendChild(ModianStrokes.messageElement(character ? "unknown" : "empty"));
    document.body.dataset.state = "message";
    return;
  }
  const layout = document.createElement("div");
  layout.className = "entry";
  layout.append(factsColumn(entry), drawingColumn(entry, area.height, panel));
  const note = document.createElement("p");
  note.className = "offline-note";
  note.textContent = "没有连上字典网站，这是墨点自带的字典。";
  panel.append(layout, note);
  document.body.dataset.state = entry.strokeOrder ? "entry" : "entry-without-strokes";
}

document.body.dataset.state = "loading";
showEntry().catch((error) => {
  console.error("modian entry:", error);
  document.getElementById("panel").replaceChildren(ModianStrokes.messageElement("unknown"));
  document.body.dataset.state = "message";
});
