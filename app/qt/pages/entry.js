"use strict";

// The dictionary entry of the character in the "c" query, from the data
// compiled into the program: the character in the Kai face, its readings,
// radical, stroke count, simplified or traditional counterpart, the names of
// its strokes (笔顺), words made with it (组词), and its stroke order.

// A term of `list` and its empty description, which it gives.
function term(list, name) {
  const dt = document.createElement("dt");
  dt.textContent = name;
  const dd = document.createElement("dd");
  list.append(dt, dd);
  return dd;
}

function fact(list, name, value) {
  if (!value) return null;
  const dd = term(list, name);
  dd.textContent = value;
  return dd;
}

// The names of the strokes joined by "、", a line breaking only between two.
function strokeNamesFact(list, names) {
  if (!names || names.length === 0) return;
  const dd = term(list, "笔顺");
  dd.id = "stroke-names";
  names.forEach((name, index) => {
    const element = document.createElement("span");
    element.className = "stroke-name-item";
    element.textContent = index + 1 < names.length ? `${name}、` : name;
    dd.appendChild(element);
  });
}

// The words, each reading's pinyin before its words when there are several.
function wordsFact(list, groups) {
  if (!groups || groups.length === 0) return;
  const dd = term(list, "组词");
  dd.id = "words";
  for (const group of groups) {
    if (groups.length > 1) {
      const reading = document.createElement("span");
      reading.className = "word-reading";
      reading.textContent = group.reading;
      dd.appendChild(reading);
    }
    for (const word of group.words) {
      const element = document.createElement("span");
      element.className = "word";
      element.dataset.word = word;
      element.textContent = word;
      dd.appendChild(element);
    }
  }
}

// Shrinks the column's type until it fits its height.
function fitColumn(column) {
  for (let size = 20; size > 10 && column.scrollHeight > column.clientHeight; --size) {
    column.style.fontSize = `${size}px`;
  }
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
  strokeNamesFact(list, entry.strokeNames);
  wordsFact(list, entry.words);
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
  // Below the square: the stroke's name, then the buttons.
  const size = Math.min(260, height - 122);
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
  fitColumn(layout.querySelector(".facts"));
  document.body.dataset.state = entry.strokeOrder ? "entry" : "entry-without-strokes";
}

document.body.dataset.state = "loading";
showEntry().catch((error) => {
  console.error("modian entry:", error);
  document.getElementById("panel").replaceChildren(ModianStrokes.messageElement("unknown"));
  document.body.dataset.state = "message";
});
