"use strict";

// The writing pad of the 查字 page: a square on 田字格 where the child writes
// with the mouse, a pen or a finger. It keeps the strokes in pad pixels (y
// downwards), draws them, and reports each change through onChange.

const ModianPad = (() => {

  const kInk = "#222222";
  const kGrid = "#e8a0a0";
  const kPaper = "#fffdf6";

  // A canvas of `size` pixels in `element`, and its context in pixels.
  function layer(element, size) {
    const canvas = document.createElement("canvas");
    const ratio = window.devicePixelRatio || 1;
    canvas.width = canvas.height = Math.round(size * ratio);
    canvas.style.width = canvas.style.height = `${size}px`;
    element.appendChild(canvas);
    const context = canvas.getContext("2d");
    context.scale(ratio, ratio);
    context.lineCap = "round";
    context.lineJoin = "round";
    context.strokeStyle = kInk;
    context.lineWidth = Math.max(6, size / 36);
    return { canvas, context };
  }

  // A pad of `size` pixels in `element`. onChange(strokes) runs after each
  // stroke, undo and clear, with the strokes (each a list of {x, y}) then on
  // the pad. `undo()` takes back the last stroke, `clear()` all of them,
  // `stop()` ends the pad for good.
  function create(element, { size, onChange }) {
    // The grid and the strokes written lie below; the stroke being written
    // is drawn whole above them, once a frame.
    const { context } = layer(element, size);
    const { canvas, context: writingContext } = layer(element, size);

    const strokes = [];
    let writing = null; // the points of the stroke being written
    let drawPending = false;
    let stopped = false;

    function gridLine(x1, y1, x2, y2, dashed) {
      context.save();
      context.strokeStyle = kGrid;
      context.lineWidth = dashed ? 1 : 2;
      context.setLineDash(dashed ? [6, 5] : []);
      context.beginPath();
      context.moveTo(x1, y1);
      context.lineTo(x2, y2);
      context.stroke();
      context.restore();
    }

    function drawStroke(target, points) {
      target.beginPath();
      target.moveTo(points[0].x, points[0].y);
      // A dot is a line of no length, which the round caps draw.
      for (let k = Math.min(1, points.length - 1); k < points.length; ++k) {
        target.lineTo(points[k].x, points[k].y);
      }
      target.stroke();
    }

    function drawWriting() {
      drawPending = false;
      writingContext.clearRect(0, 0, size, size);
      if (writing) drawStroke(writingContext, writing);
    }

    function drawWritingSoon() {
      if (drawPending) return;
      drawPending = true;
      requestAnimationFrame(drawWriting);
    }

    function redraw() {
      context.fillStyle = kPaper;
      context.fillRect(0, 0, size, size);
      gridLine(1, 1, size - 1, 1); gridLine(size - 1, 1, size - 1, size - 1);
      gridLine(size - 1, size - 1, 1, size - 1); gridLine(1, size - 1, 1, 1);
      gridLine(size / 2, 0, size / 2, size, true);
      gridLine(0, size / 2, size, size / 2, true);
      strokes.forEach((points) => drawStroke(context, points));
    }

    function changed() {
      onChange(strokes.map((points) => points.slice()));
    }

    ModianInk.followPen(canvas, {
      mayBegin: () => !stopped && strokes.length < ModianInk.kMaxStrokes,
      onMove: (points) => {
        writing = points;
        drawWritingSoon();
      },
      onStroke: (points) => {
        writing = null;
        if (stopped) return;
        strokes.push(ModianInk.capped(points));
        drawStroke(context, strokes[strokes.length - 1]);
        drawWriting();
        changed();
      },
      // The system took the pointer away (a gesture, a dialog): the stroke
      // is not the child's.
      onCancel: () => {
        writing = null;
        drawWriting();
      },
    });

    redraw();
    return {
      undo() {
        if (stopped || writing || strokes.length === 0) return;
        strokes.pop();
        redraw();
        changed();
      },
      clear() {
        if (stopped || writing || strokes.length === 0) return;
        strokes.length = 0;
        redraw();
        changed();
      },
      stop() { stopped = true; writing = null; },
    };
  }

  return { create };
})();
