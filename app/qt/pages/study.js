"use strict";

// 生字本: every character the child learns as a tile with its state, the
// days it wrote, a field for a lesson's 生字, a character's history, and the
// review of the characters due (看拼音写字), scheduled by FSRS (ts-fsrs).

const kStateNames = { new: "新字", learning: "在学", known: "会写了" };
const kWayNames = { tracing: "描红", "from-memory": "不看字写", review: "复习" };
const kProblems = {
  damaged: "生字本的文件坏了，墨点没有改动它。查字、写字都还能用，只是这次不会记下来。",
  newer: "这个生字本是新版墨点记的，这一版打不开它，也不会改动它。",
  "cannot-write": "生字本现在存不进去（文件夹不能写，或者磁盘满了），这次写的字不会记下来。",
  "no-place": "找不到存生字本的地方，这次写的字不会记下来。",
};
const kHistorySide = 96;

const scheduler = FSRS.fsrs(FSRS.generatorParameters({ enable_fuzz: false }));

function element(tag, className, text) {
  const made = document.createElement(tag);
  if (className) made.className = className;
  if (text !== undefined) made.textContent = text;
  return made;
}

async function ask(path, params = {}, method = "GET") {
  const response = await fetch(`${path}?${new URLSearchParams(params)}`, { method });
  if (!response.ok) throw new Error(`${path}: ${response.status}`);
  return response.json();
}

function setState(state) {
  document.body.dataset.state = state;
}

function showProblem(problem) {
  const box = document.getElementById("study-problem");
  box.textContent = kProblems[problem] || "";
  box.hidden = !kProblems[problem];
}

function show(sheetId) {
  for (const sheet of document.querySelectorAll(".sheet")) sheet.hidden = sheet.id !== sheetId;
}

// --- The book: counts, days, tiles. ---

let book = null;

function renderCounts(counts) {
  const line = document.querySelector(".counts");
  line.replaceChildren();
  Object.entries(kStateNames).forEach(([state, name], index) => {
    if (index > 0) line.append(" · ");
    const part = element("span", state, `${name} `);
    part.appendChild(element("b", "", String(counts[state] || 0)));
    line.appendChild(part);
  });
}

function renderDays(days) {
  const row = document.getElementById("days");
  const most = Math.max(1, ...days);
  row.replaceChildren(...days.map((count, index) => {
    const day = element("div", count > 0 ? "day wrote" : "day");
    if (index === days.length - 1) day.classList.add("today");
    day.style.height = `${Math.max(6, Math.round((count / most) * 100))}%`;
    const back = days.length - 1 - index;
    day.title = `${back === 0 ? "今天" : `${back}天前`}：写了${count}次`;
    day.dataset.count = String(count);
    return day;
  }));
}

function renderTiles(characters) {
  const tiles = document.getElementById("tiles");
  if (characters.length === 0) {
    tiles.replaceChildren(element("p", "empty-book", "生字本里还没有字。写一写，或者让家长在下面加入生字。"));
    return;
  }
  tiles.replaceChildren(...characters.map(({ c, state, due }) => {
    const tile = element("button", "tile");
    tile.type = "button";
    tile.dataset.studyCharacter = c;
    tile.dataset.studyState = state;
    if (due) tile.dataset.due = "";
    tile.append(element("span", "glyph-small", c), element("span", "state", kStateNames[state]));
    tile.addEventListener("click", () => openHistory(c));
    return tile;
  }));
}

async function loadBook() {
  book = await ask("study/book");
  showProblem(book.problem);
  renderCounts(book.counts);
  renderDays(book.days);
  renderTiles(book.characters);
  const review = document.getElementById("review");
  review.textContent = `复习（${book.due}）`;
  review.disabled = book.due === 0;
}

async function openBook() {
  show("book");
  await loadBook();
  setState("book");
}

async function addLesson(event) {
  event.preventDefault();
  const field = document.getElementById("study-add");
  const text = field.value;
  if (!text.trim()) return;
  const answer = await ask("study/add", { text }, "POST");
  const said = [];
  if (answer.added) said.push(`加入了：${answer.added}。`);
  if (answer.already) said.push(`已经在生字本里：${answer.already}。`);
  if (answer.noStrokes) said.push(`没有笔顺，没有加入：${answer.noStrokes}。`);
  if (answer.ignored) said.push(`不是汉字，没有加入：${answer.ignored}。`);
  if (said.length === 0) said.push("没有加入新的字。");
  document.getElementById("study-message").textContent = said.join(" ");
  if (answer.added) field.value = "";
  await loadBook();
}

// --- A character's history. ---

let running = null; // the practice or review shown, with stop()

function stopRunning() {
  if (running) running.stop();
  running = null;
}

// The child's ink of one practice, kept in the stroke data's units, drawn
// into a square of `side` pixels as the practice square showed it.
function writingSquare(inkText, side) {
  const padding = Math.round(side * 0.06);
  const scale = (side - 2 * padding) / 1024;
  const strokes = inkText ? inkText.split(";").map((stroke) => {
    const numbers = stroke.split(",").map(Number);
    const points = [];
    for (let k = 0; k + 1 < numbers.length; k += 2) {
      points.push({ x: padding + numbers[k] * scale, y: padding + numbers[k + 1] * scale });
    }
    return points;
  }) : [];
  return ModianPractice.writtenSquare(strokes, side, side, Math.max(3, side * 0.05));
}

function dayText(at) {
  const date = new Date(at);
  return `${date.getMonth() + 1}月${date.getDate()}日`;
}

async function openHistory(character) {
  stopRunning();
  const [history, entry] = await Promise.all([ask("study/history", { c: character }),
                                              ModianStrokes.loadEntry(character)]);
  const sheet = document.getElementById("history");
  const head = element("div", "history-head");
  const facts = element("div", "");
  facts.append(element("p", "facts-line", entry && entry.readings.length ? entry.readings.join("  ") : ""),
               element("p", "facts-line", `写过${history.practices.length}次`));
  head.append(element("span", "glyph-big", character), facts);
  const writings = element("div", "writings");
  writings.id = "writings";
  if (history.practices.length === 0) writings.appendChild(element("p", "empty-book", "还没有写过这个字。"));
  for (const practice of history.practices) {
    const figure = element("figure", "writing");
    figure.dataset.at = String(practice.at);
    const caption = element("figcaption", "");
    caption.append(dayText(practice.at), element("br"),
                   practice.finished ? `${kWayNames[practice.way] || ""} ${practice.firstTry}/${practice.strokes}笔`
                                     : `${kWayNames[practice.way] || ""} 没写完`);
    const square = writingSquare(practice.ink, kHistorySide);
    square.querySelector("svg").removeAttribute("id");
    figure.append(square, caption);
    writings.appendChild(figure);
  }
  const actions = element("div", "actions-row");
  actions.append(
    ModianStrokes.button("查这个字", "look-up", () => { location.href = `choose?c=${encodeURIComponent(character)}`; }),
    ModianStrokes.button("写一写", "practise", () => practiseHere(character, entry)),
    ModianStrokes.button("回到生字本", "to-book", () => openBook()));
  if (!entry || !entry.strokeOrder) actions.querySelector(".practise").remove();
  sheet.replaceChildren(head, writings, actions);
  show("history");
  setState("history");
}

// 写一写 in the history, saved like every other practice.
function practiseHere(character, entry) {
  const sheet = document.getElementById("history");
  const place = element("div", "history-practice");
  sheet.replaceChildren(place);
  const size = Math.min(sheet.clientWidth - 40, sheet.clientHeight - 80);
  running = ModianPractice.start(place, entry, size, {
    writingArea: sheet,
    onBack: () => openHistory(character),
    onRecord: (result) => ModianPractice.save(character, result),
  });
}

// --- The review: 看拼音写字 for each character due. ---

function grade({ helped, mistakes }) {
  if (helped > 0) return FSRS.Rating.Again;
  return mistakes > 0 ? FSRS.Rating.Hard : FSRS.Rating.Good;
}

// The prompt: the character's pinyin, after a word made with it with the
// character left blank ("＿天 chūn") when the program knows one.
function promptFor(entry) {
  const prompt = element("p", "");
  prompt.id = "review-prompt";
  const groups = (entry && entry.words) || [];
  const group = groups.find((each) => (each.words || []).some((word) => [...word].length > 1));
  const reading = group && group.reading ? group.reading : entry && entry.readings.length ? entry.readings[0] : "";
  if (group) {
    const word = group.words.find((each) => [...each].length > 1);
    prompt.appendChild(element("span", "word", [...word].map((c) => (c === entry.character ? "＿" : c)).join("")));
  }
  prompt.append(reading);
  return prompt;
}

async function startReview() {
  stopRunning();
  await loadBook();
  const due = book.characters.filter((character) => character.due).map((character) => character.c);
  if (due.length === 0) return;
  const sheet = document.getElementById("review-view");
  show("review-view");
  setState("review");
  const tally = { written: 0, firstTry: 0 };

  async function reviewAt(index) {
    stopRunning();
    if (index >= due.length) {
      finishReview(sheet, tally);
      return;
    }
    const character = due[index];
    const [entry, history] = await Promise.all([ModianStrokes.loadEntry(character),
                                                ask("study/history", { c: character })]);
    if (!entry || !entry.strokeOrder) {
      await reviewAt(index + 1);
      return;
    }
    const counter = element("p", "facts-line", `第${index + 1}个，共${due.length}个`);
    const place = element("div", "review-square");
    sheet.replaceChildren(counter, promptFor(entry), place);
    const size = Math.min(sheet.clientWidth - 40, place.clientHeight - 50);
    running = ModianPractice.start(place, entry, size, {
      writingArea: sheet,
      review: { onNext: () => reviewAt(index + 1) },
      states: { writing: "review", done: "review" },
      onRecord: async (result) => {
        if (result.finished !== "1") {
          await ModianPractice.save(character, result);
          return;
        }
        tally.written += 1;
        if (result.firstTry === result.strokes) tally.firstTry += 1;
        const now = new Date();
        const card = history.card ? JSON.parse(history.card) : FSRS.createEmptyCard(now);
        const next = scheduler.next(card, now, grade(result)).card;
        await ModianPractice.save(character, result);
        await ask("study/schedule", { c: character, card: JSON.stringify(next), due: String(next.due.getTime()) },
                  "POST");
      },
    });
  }

  await reviewAt(0);
}

function finishReview(sheet, tally) {
  const summary = element("div", "review-summary");
  summary.append(element("p", "headline", "复习完了！"),
                 element("p", "hint", `复习了${tally.written}个字，${tally.firstTry}个一笔不错。`),
                 ModianStrokes.button("回到生字本", "to-book", () => openBook()));
  sheet.replaceChildren(summary);
  setState("review-done");
}

// --- Start. ---

document.getElementById("add-form").addEventListener("submit", (event) => {
  addLesson(event).catch((error) => console.error("modian study:", error));
});
document.getElementById("review").addEventListener("click", () => {
  startReview().catch((error) => console.error("modian study:", error));
});
setState("loading");
openBook().catch((error) => {
  console.error("modian study:", error);
  showProblem("damaged");
  setState("book");
});
