"use strict";

// Stroke order drawn from the data compiled into the program, for when the
// web sites cannot be had. Shared by the offline pages and the player page.

const ModianStrokes = (() => {

  const kMessages = {
    empty: ["请先在方框里写一个字。", "写好以后，再点一下按钮。"],
    unknown: ["查不到这个字。", "请换一个汉字试试。"],
    noStrokes: ["暂时没有这个字的笔顺。", "请换一个字试试。"],
  };

  function query(name) {
    return new URLSearchParams(location.search).get(name) || "";
  }

  // The part of the view the window shows, in page pixels: "x,y,w,h" in the
  // "area" query; the whole view when it is missing.
  function shownArea() {
    const parts = query("area").split(",").map(Number);
    if (parts.length === 4 && parts.every(Number.isFinite) && parts[2] > 0 && parts[3] > 0) {
      return { x: parts[0], y: parts[1], width: parts[2], height: parts[3] };
    }
    return { x: 0, y: 0, width: window.innerWidth, height: window.innerHeight };
  }

  function placeInShownArea(element) {
    const area = shownArea();
    Object.assign(element.style, {
      position: "absolute",
      left: `${area.x}px`,
      top: `${area.y}px`,
      width: `${area.width}px`,
      height: `${area.height}px`,
    });
    return area;
  }

  // The entry of `character`, or null when the program knows nothing of it.
  async function loadEntry(character) {
    if (!character) return null;
    const response = await fetch("character?c=" + encodeURIComponent(character));
    if (!response.ok) return null;
    return response.json();
  }

  function messageElement(kind) {
    const [headline, hint] = kMessages[kind];
    const box = document.createElement("div");
    box.className = "modian-message";
    box.dataset.message = kind;
    const first = document.createElement("p");
    first.className = "headline";
    first.textContent = headline;
    const second = document.createElement("p");
    second.className = "hint";
    second.textContent = hint;
    box.append(first, second);
    return box;
  }

  function riceGrid(size) {
    const ns = "http://www.w3.org/2000/svg";
    const svg = document.createElementNS(ns, "svg");
    svg.setAttribute("width", size);
    svg.setAttribute("height", size);
    svg.classList.add("grid");
    const line = (x1, y1, x2, y2, dashed) => {
      const element = document.createElementNS(ns, "line");
      Object.entries({ x1, y1, x2, y2 }).forEach(([key, value]) => element.setAttribute(key, value));
      element.setAttribute("stroke", "#e8a0a0");
      element.setAttribute("stroke-width", dashed ? 1 : 2);
      if (dashed) element.setAttribute("stroke-dasharray", "6 5");
      svg.appendChild(element);
    };
    line(1, 1, size - 1, 1); line(size - 1, 1, size - 1, size - 1);
    line(size - 1, size - 1, 1, size - 1); line(1, size - 1, 1, 1);
    line(size / 2, 0, size / 2, size, true); line(0, size / 2, size, size / 2, true);
    line(0, 0, size, size, true); line(size, 0, 0, size, true);
    return svg;
  }

  const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

  // Draws the strokes of `entry` one after another into a square of `size`
  // pixels, pausing and starting again after the last, and names each stroke
  // under the square as it is drawn ("第3笔：横"). `replay()` starts over
  // from the first stroke; `pause()` and `resume()` hold and release it;
  // `stop()` ends it for good; `element` is the square it draws in, `caption`
  // the line naming the stroke (null when the entry has no names).
  function animate(container, entry, size) {
    const box = document.createElement("div");
    box.className = "strokes";
    box.style.width = box.style.height = `${size}px`;
    box.appendChild(riceGrid(size));
    const canvas = document.createElement("div");
    canvas.className = "writer";
    box.appendChild(canvas);
    container.appendChild(box);
    const names = entry.strokeNames || [];
    let caption = null;
    if (names.length) {
      caption = document.createElement("p");
      caption.id = "stroke-name";
      caption.className = "stroke-name";
      caption.textContent = "\u00a0";
      container.appendChild(caption);
    }

    const writer = HanziWriter.create(canvas, entry.character, {
      width: size,
      height: size,
      padding: Math.round(size * 0.06),
      showOutline: true,
      showCharacter: false,
      strokeColor: "#222222",
      radicalColor: "#c0392b",
      outlineColor: "#dddddd",
      strokeAnimationSpeed: 1,
      delayBetweenStrokes: 250,
      charDataLoader: (_, onLoad) => onLoad(entry.strokeOrder),
    });
    const strokeCount = entry.strokeOrder.strokes.length;
    let run = 0;
    let paused = false;
    let firstRound = true;

    async function loop(thisRun) {
      while (thisRun === run) {
        document.body.dataset.strokesDrawn = "0";
        // The character starts hidden; later rounds wipe the last one.
        if (!firstRound) await writer.hideCharacter();
        firstRound = false;
        for (let stroke = 0; stroke < strokeCount && thisRun === run; ++stroke) {
          if (caption) caption.textContent = `第${stroke + 1}笔：${names[stroke] || ""}`;
          await writer.animateStroke(stroke);
          if (thisRun !== run) return;
          document.body.dataset.strokesDrawn = String(stroke + 1);
          await sleep(250);
        }
        document.body.dataset.loops = String(Number(document.body.dataset.loops || 0) + 1);
        await sleep(1500);
      }
    }

    function replay() {
      run += 1;
      paused = false;
      loop(run);
    }

    replay();
    return {
      element: box,
      caption,
      replay,
      stop() { run += 1; },
      pause() { if (!paused) { paused = true; writer.pauseAnimation(); } },
      resume() { if (paused) { paused = false; writer.resumeAnimation(); } },
    };
  }

  // A row of buttons under the animation: "再看一遍", and "写一写" when the
  // character has stroke data, whose strokes may begin anywhere on
  // `writingArea`. Gives the practice's offer, whose `stop()` ends it.
  function watchRow(container, entry, size, animation, writingArea = container) {
    const row = document.createElement("div");
    row.className = "watch-row";
    row.appendChild(button("再看一遍", "", () => animation.replay()));
    container.appendChild(row);
    return ModianPractice.offer({
      row, container, writingArea, entry, size,
      watched: [animation.element, animation.caption, row].filter(Boolean),
      pause: () => animation.pause(),
      resume: () => animation.replay(),
    });
  }

  // A round button of the pages, with `text`, the class "replay" and
  // `className` of its own, running `onClick` when pressed.
  function button(text, className, onClick) {
    const element = document.createElement("button");
    element.type = "button";
    element.className = className ? `replay ${className}` : "replay";
    element.textContent = text;
    element.addEventListener("click", onClick);
    return element;
  }

  return { query, shownArea, placeInShownArea, loadEntry, messageElement, riceGrid, animate, button,
           watchRow };
})();
