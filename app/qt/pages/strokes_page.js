"use strict";

// The stroke order of the character in the "c" query, centred in the part of
// the view the window shows. "controls=0" leaves out the buttons ("再看一遍",
// "写一写"), for a view that takes no clicks.

async function showStrokes() {
  const panel = document.getElementById("panel");
  const area = ModianStrokes.placeInShownArea(panel);
  const entry = await ModianStrokes.loadEntry(ModianStrokes.query("c"));
  panel.replaceChildren();
  if (!entry || !entry.strokeOrder) {
    const kind = !ModianStrokes.query("c") ? "empty" : entry ? "noStrokes" : "unknown";
    panel.appendChild(ModianStrokes.messageElement(kind));
    document.body.dataset.state = "message";
    return;
  }
  const controls = ModianStrokes.query("controls") !== "0";
  // Below the square: the stroke's name, then the buttons.
  const reserved = (controls ? 56 : 0) + (entry.strokeNames && entry.strokeNames.length ? 34 : 0);
  const size = Math.max(60, Math.floor(Math.min(area.width, area.height - reserved) * 0.92));
  const animation = ModianStrokes.animate(panel, entry, size);
  if (controls) ModianStrokes.watchRow(panel, entry, size, animation);
  document.body.dataset.state = "strokes";
}

document.body.dataset.state = "loading";
showStrokes().catch((error) => {
  console.error("modian strokes:", error);
  document.getElementById("panel").replaceChildren(ModianStrokes.messageElement("unknown"));
  document.body.dataset.state = "message";
});
