"use strict";

// The strokes the child writes on a page, followed from the pointer, and
// handed to the program within what it takes (app/characters/ink.h).

const ModianInk = (() => {

  const kMaxStrokes = 64;
  const kMaxPointsPerStroke = 512;

  // At most `limit` points of `points`, evenly taken, the first and the last
  // kept.
  function capped(points, limit = kMaxPointsPerStroke) {
    if (points.length <= limit) return points;
    const kept = [];
    for (let k = 0; k < limit; ++k) {
      kept.push(points[Math.round((k * (points.length - 1)) / (limit - 1))]);
    }
    return kept;
  }

  // Follows the strokes written on `element` with the mouse, a pen or a
  // finger, one at a time, in the pixels of `relativeTo` (the element
  // itself unless given; {x, y}, y downwards, outside its box too), with the
  // coalesced points of a fast move; the view neither scrolls, zooms nor
  // selects meanwhile. A stroke begins only when `mayBegin(event)` says so;
  // `onMove(points)` runs as it grows, `onStroke(points)` when the pen is
  // lifted, `onCancel()` when the system takes the pointer away. `stop()`
  // lets the element go again.
  function followPen(element, { relativeTo = element, mayBegin = () => true, onMove = () => {},
                                onStroke, onCancel = () => {} }) {
    const styleBefore = { touchAction: element.style.touchAction, userSelect: element.style.userSelect };
    element.style.touchAction = "none";
    element.style.userSelect = "none";
    let writing = null; // { pointerId, points } while a stroke is written

    function pointOf(event) {
      const box = relativeTo.getBoundingClientRect();
      return { x: Math.round(event.clientX - box.left), y: Math.round(event.clientY - box.top) };
    }

    function add(point) {
      const last = writing.points[writing.points.length - 1];
      if (point.x === last.x && point.y === last.y) return;
      writing.points.push(point);
    }

    const listeners = {
      pointerdown(event) {
        if (writing || event.button !== 0 || !mayBegin(event)) return;
        event.preventDefault();
        element.setPointerCapture(event.pointerId);
        writing = { pointerId: event.pointerId, points: [pointOf(event)] };
        onMove(writing.points);
      },
      pointermove(event) {
        if (!writing || event.pointerId !== writing.pointerId) return;
        const coalesced = event.getCoalescedEvents ? event.getCoalescedEvents() : [];
        for (const each of coalesced.length > 0 ? coalesced : [event]) add(pointOf(each));
        onMove(writing.points);
      },
      pointerup(event) {
        if (!writing || event.pointerId !== writing.pointerId) return;
        add(pointOf(event));
        const { points } = writing;
        writing = null;
        onStroke(points);
      },
      pointercancel(event) {
        if (!writing || event.pointerId !== writing.pointerId) return;
        writing = null;
        onCancel();
      },
      contextmenu(event) { event.preventDefault(); },
    };
    for (const [type, listener] of Object.entries(listeners)) element.addEventListener(type, listener);
    return {
      stop() {
        for (const [type, listener] of Object.entries(listeners)) element.removeEventListener(type, listener);
        Object.assign(element.style, styleBefore);
        writing = null;
      },
    };
  }

  return { kMaxStrokes, kMaxPointsPerStroke, capped, followPen };
})();
