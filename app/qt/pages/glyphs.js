"use strict";

// The characters that no face of the page has (a few components and rare
// forms of the stroke data, such as 㐆) drawn from their strokes instead, so
// that no page shows an empty box for them.

const ModianGlyphs = (() => {

  const kSize = 48;
  let probe = null;
  let missing = null; // what the faces draw for a character none of them has

  function pixels(text) {
    probe.clearRect(0, 0, kSize, kSize);
    probe.fillText(text, 4, kSize - 8);
    return probe.getImageData(0, 0, kSize, kSize).data;
  }

  // Whether a face of the page draws `character`.
  function shown(character) {
    if (probe === null) {
      const canvas = document.createElement("canvas");
      canvas.width = canvas.height = kSize;
      probe = canvas.getContext("2d", { willReadFrequently: true });
      probe.font = `40px ${getComputedStyle(document.body).fontFamily}`;
      missing = pixels(String.fromCodePoint(0x10fffd));
    }
    const drawn = pixels(character);
    return drawn.some((value, k) => value !== missing[k]);
  }

  // Puts `character` on `button` as its text, and draws it over the text
  // from its strokes (asked for with getJson) when no face has it.
  function label(button, character, getJson) {
    button.textContent = character;
    if (shown(character)) return;
    button.classList.add("drawn");
    getJson("character?c=" + encodeURIComponent(character)).then((entry) => {
      if (entry && entry.strokeOrder) button.append(drawing(entry.strokeOrder));
    }).catch(() => {});
  }

  // The character of the stroke record `strokeOrder` as an SVG of its
  // strokes, filling its box.
  function drawing(strokeOrder) {
    const ns = "http://www.w3.org/2000/svg";
    const svg = document.createElementNS(ns, "svg");
    svg.setAttribute("viewBox", "0 0 1024 1024");
    // The stroke data's y grows upwards from its baseline at 900.
    const strokes = document.createElementNS(ns, "g");
    strokes.setAttribute("transform", "matrix(1 0 0 -1 0 900)");
    for (const outline of strokeOrder.strokes) {
      const path = document.createElementNS(ns, "path");
      path.setAttribute("d", outline);
      strokes.append(path);
    }
    svg.append(strokes);
    return svg;
  }

  return { shown, label, drawing };
})();
