"use strict";

// 写一写: the child writes the character stroke by stroke in a square on
// 田字格, and the program judges each stroke against the stroke data. The
// first round shows the character's outline to write over (描红); "不看字写"
// writes it again without. Strokes are drawn as SVG with hanzi-writer's
// transform, so the square matches the animation it stands in for.

const ModianPractice = (() => {

  const kSvg = "http://www.w3.org/2000/svg";
  const kHintMs = 1600;
  // The third miss on a stroke draws it for the child.
  const kMissesBeforeHelp = 3;
  const kJudgeTimeoutMs = 5000;
  const kNoteMs = 4000;

  function svgElement(name, attributes = {}) {
    const element = document.createElementNS(kSvg, name);
    for (const [key, value] of Object.entries(attributes)) element.setAttribute(key, value);
    return element;
  }

  // The judge's verdict on `points` as stroke `stroke`, with where the
  // child's writing lies so far (`shift`); and where this stroke lies. Null
  // when the judge does not answer.
  function requestJudgement(character, stroke, points, shift) {
    const ink = points.map(({ x, y }) => `${Math.round(x)},${Math.round(y)}`).join(",");
    const query = new URLSearchParams({ c: character, stroke: String(stroke), ink,
                                        shift: shift.map(Math.round).join(",") });
    return new Promise((resolve) => {
      const request = new XMLHttpRequest();
      request.open("GET", `judge?${query}`);
      request.responseType = "json";
      request.timeout = kJudgeTimeoutMs;
      request.onload = () => {
        const answer = request.response;
        const answered = request.status === 200 && answer && typeof answer.verdict === "string" &&
                         Array.isArray(answer.offset);
        resolve(answered ? answer : null);
      };
      request.onerror = request.ontimeout = request.onabort = () => resolve(null);
      request.send();
    });
  }

  function summary(strokeCount, firstTry, helped) {
    const lines = [];
    if (firstTry === strokeCount) {
      lines.push(`${strokeCount}笔全都一次写对了，真棒！`);
    } else {
      lines.push(`${strokeCount}笔里，有${firstTry}笔一次就写对了。`);
      if (helped > 0) lines.push(`有${helped}笔是墨点帮你写的，再练一练吧。`);
    }
    return lines;
  }

  // A square of `side` pixels on 田字格 showing the character of `record`
  // in ink, as the practice square draws it.
  function modelSquare(record, side) {
    const padding = Math.round(side * 0.06);
    const scale = (side - 2 * padding) / 1024;
    const square = document.createElement("div");
    square.className = "strokes";
    square.style.width = square.style.height = `${side}px`;
    square.appendChild(ModianStrokes.riceGrid(side));
    const svg = svgElement("svg", { width: side, height: side, class: "writer" });
    const group = svgElement("g", {
      transform: `translate(${padding}, ${side - padding}) scale(${scale}, ${-scale}) translate(0, 124)`,
    });
    for (const d of record.strokes) group.appendChild(svgElement("path", { d, class: "inked" }));
    svg.appendChild(group);
    square.appendChild(svg);
    return square;
  }

  // The strokes the child wrote (`strokes`, each a list of points in the
  // practice square's pixels) on 田字格 in a square of `side` pixels, the
  // practice square of `size` pixels shrunk into it; what lies outside that
  // square is shown too, the whole shrunk further to fit.
  function writtenSquare(strokes, size, side, inkWidth) {
    const points = strokes.flat();
    const margin = inkWidth;
    const left = Math.min(0, ...points.map((point) => point.x - margin));
    const top = Math.min(0, ...points.map((point) => point.y - margin));
    const right = Math.max(size, ...points.map((point) => point.x + margin));
    const bottom = Math.max(size, ...points.map((point) => point.y + margin));
    const extent = Math.max(right - left, bottom - top);
    const x = (left + right - extent) / 2;
    const y = (top + bottom - extent) / 2;
    const holder = document.createElement("div");
    holder.className = "strokes";
    holder.style.width = holder.style.height = `${side}px`;
    const svg = svgElement("svg", { id: "practice-written", width: side, height: side,
                                    viewBox: `${x} ${y} ${extent} ${extent}` });
    const grid = ModianStrokes.riceGrid(size);
    grid.setAttribute("x", 0);
    grid.setAttribute("y", 0);
    svg.appendChild(grid);
    for (const stroke of strokes) {
      svg.appendChild(svgElement("polyline", {
        class: "written", fill: "none", "stroke-width": inkWidth,
        points: stroke.map((point) => `${point.x},${point.y}`).join(" "),
      }));
    }
    holder.appendChild(svg);
    return holder;
  }

  // A square with its caption below it.
  function captioned(square, caption) {
    const figure = document.createElement("figure");
    const label = document.createElement("figcaption");
    label.textContent = caption;
    figure.append(square, label);
    return figure;
  }

  // The strokes in the stroke data's units, as the program keeps ink.
  function inkText(strokes) {
    return strokes.map((points) => points.map(({ x, y }) => `${Math.round(x)},${Math.round(y)}`).join(","))
      .join(";");
  }

  // Keeps a practice of `character` in the 生字本, as far as it has gone:
  // the same `result.token` again brings the kept one up to date. Whether it
  // was kept.
  async function save(character, result) {
    const query = new URLSearchParams({ c: character, ...result });
    try {
      const response = await fetch(`study/practice?${query}`, { method: "POST" });
      return response.ok && (await response.json()).saved === true;
    } catch (error) {
      return false;
    }
  }

  // Practice of `entry` (with its stroke record) in a square of `size`
  // pixels appended to `container`, with its buttons below it. A stroke may
  // begin anywhere on `writingArea` (the container unless given) but on a
  // button. `onBack` runs when the child asks for the stroke order again.
  // `onRecord(result)` runs after each stroke that counts and at 写完了, with
  // how it has gone ({token, finished, way, strokes, firstTry, helped,
  // mistakes, ink}), the token one of the round's own, so that a practice cut
  // short loses no more than the stroke being written. A `review` ({onNext}) writes without
  // the outline and offers "下一个" alone when done. `states` names the
  // body's state while writing and when done. `stop()` ends it for good and
  // takes everything it added away.
  function start(container, entry, size, { onBack, writingArea = container, onRecord = () => {},
                                           review = null,
                                           states = { writing: "practice", done: "practice-done" } }) {
    const record = entry.strokeOrder;
    const strokeCount = record.strokes.length;
    const padding = Math.round(size * 0.06);
    const scale = (size - 2 * padding) / 1024;
    const inkWidth = Math.max(4, size * 0.035);
    const body = document.body;
    const stateBefore = body.dataset.state;

    const area = document.createElement("div");
    area.className = "practice-area";
    const square = document.createElement("div");
    square.id = "practice";
    square.className = "strokes practice";
    square.style.width = square.style.height = `${size}px`;
    square.style.setProperty("--side", `${size}px`);
    square.appendChild(ModianStrokes.riceGrid(size));
    const svg = svgElement("svg", { width: size, height: size, class: "writer" });
    // The stroke data's y grows upwards from 900 units below the top.
    const character = svgElement("g", {
      transform: `translate(${padding}, ${size - padding}) scale(${scale}, ${-scale}) translate(0, 124)`,
    });
    const outline = svgElement("g", { class: "outline" });
    const hints = svgElement("g", { class: "hints" });
    const ink = svgElement("g", { class: "ink" });
    character.append(outline, hints, ink);
    const trace = svgElement("polyline", { class: "trace", fill: "none", "stroke-width": inkWidth });
    svg.append(character, trace);
    square.appendChild(svg);
    const finished = document.createElement("div");
    finished.className = "practice-done";
    finished.hidden = true;
    square.appendChild(finished);
    // What the page says of a stroke it could not judge, over the square's top.
    const note = document.createElement("p");
    note.className = "practice-note";
    note.hidden = true;
    square.appendChild(note);
    const row = document.createElement("div");
    row.className = "practice-row";
    // The name of the stroke to write next, and again after a miss.
    const names = entry.strokeNames || [];
    const nextLine = document.createElement("p");
    nextLine.id = "practice-next";
    nextLine.className = "stroke-name";
    area.append(square, nextLine, row);
    container.appendChild(area);

    let round = 0;
    let next = 0;
    let missesHere = 0;
    let mistakes = 0;
    let firstTry = 0;
    let helped = 0;
    let stopped = false;
    let pending = Promise.resolve();
    // The offsets of the strokes the child wrote and the judge accepted.
    let offsets = [];
    // Those strokes as written, in the square's pixels.
    let written = [];
    let noteTimer = 0;
    // This round's practice, as the 生字本 keeps it.
    let token = "";

    // The stroke data's units for a point of the square.
    const toData = ({ x, y }) => ({ x: (x - padding) / scale, y: (y - padding) / scale });

    function setState(state) {
      if (stopped) return;
      body.dataset.state = state === "practice-done" ? states.done : states.writing;
      body.dataset.practiceStrokes = String(next);
      body.dataset.practiceMistakes = String(mistakes);
      const name = state === "practice" && next < strokeCount ? names[next] : "";
      nextLine.style.visibility = name ? "" : "hidden";
      nextLine.textContent = !name ? "" : missesHere > 0 ? `再写第${next + 1}笔：${name}`
                                                         : `第${next + 1}笔：${name}`;
    }

    function strokePath(index, className) {
      return svgElement("path", { d: record.strokes[index], class: className });
    }

    function setRow(...buttons) {
      row.replaceChildren(...buttons);
    }

    function say(text) {
      clearTimeout(noteTimer);
      note.textContent = text;
      note.hidden = !text;
      if (text) noteTimer = setTimeout(() => { note.hidden = true; }, kNoteMs);
    }

    function fadeAway(element) {
      hints.appendChild(element);
      setTimeout(() => element.remove(), kHintMs);
    }

    // Where the missed stroke starts and which way it goes.
    function showStartAndDirection(index) {
      // In the data's units, like the strokes: the group turns y upwards.
      const points = record.medians[index];
      const group = svgElement("g", { class: "hint-direction" });
      const [startX, startY] = points[0];
      group.appendChild(svgElement("circle", { cx: startX, cy: startY, r: 42 }));
      if (points.length >= 2) {
        group.appendChild(svgElement("polyline", {
          points: points.map((point) => point.join(",")).join(" "),
          "marker-end": "url(#practice-arrow)",
        }));
      }
      fadeAway(group);
    }

    function showStrokeHint(index) {
      fadeAway(strokePath(index, "hint-stroke"));
    }

    function accept(asHelped) {
      ink.appendChild(strokePath(next, asHelped ? "helped" : "inked"));
      if (asHelped) {
        helped += 1;
      } else if (missesHere === 0) {
        firstTry += 1;
      }
      next += 1;
      missesHere = 0;
      if (next === strokeCount) {
        finish();
      } else {
        setState("practice");
        keep(false);
      }
    }

    function keep(isFinished) {
      onRecord({
        token, finished: isFinished ? "1" : "0",
        way: review ? "review" : square.dataset.outline === "shown" ? "tracing" : "from-memory",
        strokes: strokeCount, firstTry, helped, mistakes,
        ink: inkText(written.map((points) => points.map(toData))),
      });
    }

    function miss() {
      mistakes += 1;
      missesHere += 1;
      if (missesHere >= kMissesBeforeHelp) {
        accept(true);
        return;
      }
      showStartAndDirection(next);
      if (missesHere >= 2) showStrokeHint(next);
      setState("practice");
    }

    // 写完了: what the child wrote beside the model, both whole, with how it
    // went below them.
    function finish() {
      say("");
      const side = Math.floor(size * 0.46);
      const compare = document.createElement("div");
      compare.className = "compare";
      compare.append(captioned(writtenSquare(written, size, side, inkWidth), "你写的"),
                     captioned(modelSquare(record, side), "字帖"));
      const headline = document.createElement("p");
      headline.className = "headline";
      headline.textContent = "写完了！";
      const lines = summary(strokeCount, firstTry, helped).map((text) => {
        const line = document.createElement("p");
        line.className = "hint";
        line.textContent = text;
        return line;
      });
      finished.replaceChildren(compare, headline, ...lines);
      finished.hidden = false;
      svg.style.visibility = "hidden";
      if (review) {
        setRow(ModianStrokes.button("下一个", "next", () => review.onNext()));
      } else {
        setRow(ModianStrokes.button("再写一遍", "again", () => begin(true)),
               ModianStrokes.button("不看字写", "from-memory", () => begin(false)),
               ModianStrokes.button("看笔顺", "back", () => onBack()));
      }
      setState("practice-done");
      keep(true);
    }

    function begin(withOutline) {
      round += 1;
      next = 0;
      missesHere = 0;
      mistakes = 0;
      firstTry = 0;
      helped = 0;
      pending = Promise.resolve();
      offsets = [];
      written = [];
      token = `${Date.now().toString(36)}-${Math.random().toString(36).slice(2, 12)}`;
      outline.replaceChildren();
      if (withOutline) {
        for (let index = 0; index < strokeCount; ++index) {
          outline.appendChild(strokePath(index, "outline-stroke"));
        }
      }
      ink.replaceChildren();
      hints.replaceChildren();
      finished.hidden = true;
      finished.replaceChildren();
      svg.style.visibility = "";
      say("");
      square.dataset.outline = withOutline ? "shown" : "hidden";
      if (review) {
        setRow();
      } else {
        setRow(ModianStrokes.button("看笔顺", "back", () => onBack()));
      }
      setState("practice");
    }

    // The child's stroke stays on the square until its verdict, which then
    // inks it or takes it away in one frame.
    let strokesWritten = 0;
    let traceOf = 0;
    const clearTrace = (stroke) => {
      if (traceOf === stroke) trace.removeAttribute("points");
    };

    function judge(points) {
      const thisRound = round;
      const stroke = ++strokesWritten;
      traceOf = stroke;
      const kept = ModianInk.capped(points);
      // Strokes are judged in the order they were written.
      pending = pending.then(async () => {
        if (stopped || thisRound !== round || next >= strokeCount) {
          clearTrace(stroke);
          return;
        }
        const shift = [0, 1].map((axis) => offsets.reduce((sum, offset) => sum + offset[axis], 0) /
                                             Math.max(1, offsets.length));
        const judgement = await requestJudgement(entry.character, next, kept.map(toData), shift);
        clearTrace(stroke);
        if (stopped || thisRound !== round) return;
        if (!judgement) {
          // Not the child's fault: neither a mistake nor ink.
          say("墨点没看清这一笔，请再写一次。");
          return;
        }
        say("");
        if (judgement.verdict === "accepted") {
          offsets.push(judgement.offset);
          written.push(kept);
          accept(false);
        } else {
          miss();
        }
      });
    }

    const drawTrace = (points) => {
      traceOf = 0;
      trace.setAttribute("points", points.map(({ x, y }) => `${x},${y}`).join(" "));
    };
    // Anywhere on the area but its buttons: a stroke begun beside the
    // square is the child's too.
    const pen = ModianInk.followPen(writingArea, {
      relativeTo: square,
      mayBegin: (event) => !stopped && next < strokeCount && !event.target.closest("button, .practice-row"),
      onMove: drawTrace,
      onStroke: judge,
      onCancel: () => trace.removeAttribute("points"),
    });

    const defs = svgElement("defs");
    const arrow = svgElement("marker", { id: "practice-arrow", viewBox: "0 0 10 10", refX: 5, refY: 5,
                                         markerWidth: 5, markerHeight: 5, orient: "auto-start-reverse" });
    arrow.appendChild(svgElement("path", { d: "M 0 0 L 10 5 L 0 10 z", class: "arrow-head" }));
    defs.appendChild(arrow);
    svg.prepend(defs);

    begin(!review);

    return {
      stop() {
        stopped = true;
        pen.stop();
        clearTimeout(noteTimer);
        area.remove();
        delete body.dataset.practiceStrokes;
        delete body.dataset.practiceMistakes;
        body.dataset.state = stateBefore;
      },
    };
  }

  // Adds "写一写" to `row`, the buttons under what the child watches. Pressed,
  // it pauses the watching (`pause`), hides `watched` (elements), and starts
  // the practice of `entry` in `container` at `size`; "看笔顺", or the page
  // being hidden, ends the practice and shows `watched` again (`resume`).
  // A stroke may begin anywhere on `writingArea` (`container` unless given).
  // Nothing is added for a character without stroke data. `stop()` ends it.
  function offer({ row, container, writingArea = container, entry, size, watched, pause, resume }) {
    if (!entry || !entry.strokeOrder) return { stop() {} };
    let practice = null;
    const back = () => {
      if (!practice) return;
      practice.stop();
      practice = null;
      for (const element of watched) element.hidden = false;
      resume();
    };
    const write = ModianStrokes.button("写一写", "practise", () => {
      if (practice) return;
      pause();
      for (const element of watched) element.hidden = true;
      practice = start(container, entry, size, {
        onBack: back, writingArea, onRecord: (result) => save(entry.character, result),
      });
    });
    row.appendChild(write);
    const onVisibility = () => { if (document.hidden) back(); };
    document.addEventListener("visibilitychange", onVisibility);
    return {
      stop() {
        document.removeEventListener("visibilitychange", onVisibility);
        if (practice) practice.stop();
        practice = null;
        write.remove();
      },
    };
  }

  return { start, offer, save, writtenSquare, inkText };
})();
