"use strict";

// The 查字 page: finds a character the child cannot type, by writing it on
// the pad ("写字") or by its radical ("部首"), and hands the chosen one to
// the program. Its state is written to the body's data-* attributes in one
// place, show():
//   tab          "write" or "radicals"
//   strokes      the strokes on the pad
//   answered     the strokes the candidates shown were found for; "" before
//   candidates   the candidates shown, best first, as one text
//   radicals     the radical list: "", "loading", "ready" or "failed"
//   radical      the number of the radical whose characters are shown, or ""
//   characters   its characters: "", "loading", "ready" or "failed"

// The program's answer to `path` (relative to this page) as JSON. The pages'
// own scheme serves XMLHttpRequest, not fetch.
function getJson(path) {
  return new Promise((resolve, reject) => {
    const request = new XMLHttpRequest();
    request.open("GET", path);
    request.responseType = "json";
    request.onload = () => {
      if (request.response === null) {
        reject(new Error(`no JSON from ${path}`));
      } else {
        resolve(request.response);
      }
    };
    request.onerror = () => reject(new Error(`cannot ask ${path}`));
    request.send();
  });
}

// The strokes as the program reads ink: "x,y,x,y;x,y,…".
function inkText(strokes) {
  return strokes.map((points) => points.map((point) => `${point.x},${point.y}`).join(",")).join(";");
}

// The program takes this navigation as the choice, and loads nothing.
function choose(character) {
  location.href = "choose?c=" + encodeURIComponent(character);
}

const page = {
  tab: "write",
  strokes: 0,
  answered: "",
  candidates: [],
};

let radicals = null;

function show() {
  const data = document.body.dataset;
  data.tab = page.tab;
  data.strokes = String(page.strokes);
  data.answered = String(page.answered);
  data.candidates = page.candidates.join("");
  const index = radicals.state();
  data.radicals = index.radicals;
  data.radical = index.radical;
  data.characters = index.characters;
}

function showCandidates() {
  const box = document.getElementById("candidates");
  box.replaceChildren();
  for (const character of page.candidates) {
    const button = document.createElement("button");
    button.type = "button";
    button.className = "candidate";
    ModianGlyphs.label(button, character, getJson);
    button.addEventListener("click", () => choose(character));
    box.append(button);
  }
  if (page.strokes > 0 && page.answered === page.strokes && page.candidates.length === 0) {
    const none = document.createElement("p");
    none.className = "none";
    none.textContent = "没有找到，再写写看。";
    box.append(none);
  }
  show();
}

let asked = 0;

// Asks for the candidates of `strokes`; an answer that comes after a later
// question is dropped.
async function askCandidates(strokes) {
  const ask = ++asked;
  page.strokes = strokes.length;
  if (strokes.length === 0) {
    Object.assign(page, { answered: "", candidates: [] });
    showCandidates();
    return;
  }
  show();
  let candidates = [];
  try {
    candidates = await getJson("recognise?ink=" + encodeURIComponent(inkText(strokes)));
  } catch (error) {
    console.error("modian finder:", error);
  }
  if (ask !== asked) return;
  Object.assign(page, { answered: strokes.length, candidates });
  showCandidates();
}

function openTab(tab) {
  page.tab = tab;
  for (const button of document.querySelectorAll(".tab")) {
    button.setAttribute("aria-selected", String(button.dataset.tab === tab));
  }
  document.getElementById("write").hidden = tab !== "write";
  document.getElementById("radicals").hidden = tab !== "radicals";
  if (tab === "radicals") radicals.open();
  show();
}

radicals = ModianRadicals.create(document.getElementById("radicals"), {
  getJson,
  onChoose: choose,
  onChange: show,
});
const pad = ModianPad.create(document.getElementById("pad"), {
  size: 320,
  onChange: askCandidates,
});
document.getElementById("undo").addEventListener("click", () => pad.undo());
document.getElementById("clear").addEventListener("click", () => pad.clear());
for (const button of document.querySelectorAll(".tab")) {
  button.addEventListener("click", () => openTab(button.dataset.tab));
}
openTab("write");
// Empty ink has no candidates, but has the program make its templates now,
// so that the child's first stroke does not wait for them.
getJson("recognise?ink=").catch(() => {});
