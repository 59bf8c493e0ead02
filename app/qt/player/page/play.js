"use strict";

// Plays the ".swf" named by this page's "src" query. The handler behind
// "swf?src=…" fetches the file from its address, so it reaches the page from
// its own origin.

const kRuffleConfig = {
  autoplay: "on",
  splashScreen: false,
  unmuteOverlay: "hidden",
  letterbox: "on",
  upgradeToHttps: false,
  warnOnUnsupportedContent: false,
  polyfills: false,
  allowScriptAccess: false,
  publicPath: new URL("ruffle/", location.href).href,
};

function webGlAvailable() {
  try {
    const canvas = document.createElement("canvas");
    return Boolean(canvas.getContext("webgl2") || canvas.getContext("webgl"));
  } catch (error) {
    return false;
  }
}

// Ruffle plays on past a header it cannot make sense of, showing nothing.
// Flash's own limit on a stage side is 8191 pixels.
function hasPlayableStage(metadata) {
  const sideOk = (side) => Number.isFinite(side) && side > 0 && side <= 8191;
  return Boolean(metadata) && sideOk(metadata.width) && sideOk(metadata.height) &&
      metadata.numFrames >= 1;
}

function showMessage() {
  document.getElementById("message").hidden = false;
  document.body.dataset.state = "failed";
}

// Without its movie the panel draws the character's stroke order from the
// program's own data, and says so only for a character that has none.
async function showStrokesInstead(reason) {
  console.error("modian player:", reason);
  if (["fallback", "failed", "strokes"].includes(document.body.dataset.state)) return;
  document.body.dataset.state = "fallback";
  document.getElementById("stage").replaceChildren();
  let entry = null;
  try {
    entry = await ModianStrokes.loadEntry(ModianStrokes.query("c"));
  } catch (error) {
    console.error("modian player:", error);
  }
  if (!entry || !entry.strokeOrder) {
    showMessage();
    return;
  }
  const panel = document.getElementById("strokes");
  const area = ModianStrokes.placeInShownArea(panel);
  const size = Math.floor(Math.min(area.width, area.height - 56) * 0.92);
  const animation = ModianStrokes.animate(panel, entry, size);
  panel.appendChild(ModianStrokes.replayButton(animation));
  panel.hidden = false;
  document.body.dataset.state = "strokes";
}

// Ruffle shows its own panic screen in English; the child sees ours instead.
function watchForPanic(player) {
  const root = player.shadowRoot;
  if (!root) return;
  const observer = new MutationObserver(() => {
    if (root.querySelector("#panic")) {
      observer.disconnect();
      showStrokesInstead("the emulator stopped");
    }
  });
  observer.observe(root, { childList: true, subtree: true });
}

async function play() {
  const response = await fetch("swf" + location.search);
  if (!response.ok) throw new Error(`HTTP status ${response.status}`);
  const data = await response.arrayBuffer();

  const player = window.RufflePlayer.newest().createPlayer();
  document.getElementById("stage").appendChild(player);
  watchForPanic(player);
  player.addEventListener("loadedmetadata", () => {
    if (document.body.dataset.state !== "loading") return;
    if (!hasPlayableStage(player.ruffle().metadata)) {
      showStrokesInstead("the file's header is broken");
      return;
    }
    document.body.dataset.state = "playing";
  });
  const config = { ...kRuffleConfig };
  // Without WebGL (no GPU, as under Xvfb) Ruffle's canvas renderer draws.
  if (!webGlAvailable()) config.preferredRenderer = "canvas";
  await player.ruffle().load({ ...config, data, swfFileName: "animation.swf" });
}

document.body.dataset.state = "loading";
play().catch(showStrokesInstead);
