"use strict";

// Plays the ".swf" named by this page's "src" query. The handler behind
// "swf?src=…" fetches the file from its address, so it reaches the page from
// its own origin. The page stays loaded between openings: modianOpen() hands
// it the next file, which saves loading the page and the emulator again.

// As Flash Player showed a movie in a page: all of it, the margin in its own
// background colour, no menu of the emulator's own.
const kRuffleConfig = {
  autoplay: "on",
  splashScreen: false,
  unmuteOverlay: "hidden",
  letterbox: "off",
  scale: "showAll",
  contextMenu: "off",
  upgradeToHttps: false,
  warnOnUnsupportedContent: false,
  polyfills: false,
  allowScriptAccess: false,
  publicPath: new URL("ruffle/", location.href).href,
};

// Flash movies take no gamepad, and once a page has asked for the gamepads
// Chromium polls them sixty times a second for as long as the page lives.
navigator.getGamepads = () => [];

function webGlAvailable() {
  try {
    const canvas = document.createElement("canvas");
    return Boolean(canvas.getContext("webgl2") || canvas.getContext("webgl"));
  } catch (error) {
    return false;
  }
}

// Asking for a WebGL context takes some 12 ms, so it is asked once. Without
// WebGL (views composed in software, no GPU) Ruffle's canvas renderer draws.
let chosenConfig = null;
function emulatorConfig() {
  chosenConfig ??= webGlAvailable() ? kRuffleConfig
                                    : { ...kRuffleConfig, preferredRenderer: "canvas" };
  return chosenConfig;
}

// Ruffle plays on past a header it cannot make sense of, showing nothing.
// Flash's own limit on a stage side is 8191 pixels.
function hasPlayableStage(metadata) {
  const sideOk = (side) => Number.isFinite(side) && side > 0 && side <= 8191;
  return Boolean(metadata) && sideOk(metadata.width) && sideOk(metadata.height) &&
      metadata.numFrames >= 1;
}

function loadScript(source) {
  return new Promise((resolve, reject) => {
    const script = document.createElement("script");
    script.src = source;
    script.onload = resolve;
    script.onerror = () => reject(new Error(`cannot load ${source}`));
    document.head.appendChild(script);
  });
}

let emulatorLoaded = null;
function loadEmulator() {
  emulatorLoaded ??= loadScript("ruffle/ruffle.js");
  return emulatorLoaded;
}

// One opening: its file, its fallback, and whatever it put on the page.
class Opening {
  constructor(search) {
    const query = new URLSearchParams(search);
    this.search = search;
    this.character = query.get("c") || "";
    this.cancelled = false;
    // The file, and the stroke order in case the file fails, are asked for
    // at once; the emulator's script runs only once there is a file.
    this.swfRequest = fetch("swf" + search);
    this.entryRequest = ModianStrokes.loadEntry(this.character);
    this.entryRequest.catch(() => {});
    this.player = null;
    this.animation = null;
    this.practice = null;
  }

  // A hidden panel plays nothing and makes no sound.
  rest(hidden) {
    // A removed player's emulator is gone with its sound.
    if (this.player && this.player.isConnected) {
      if (hidden) this.player.ruffle().suspend(); else this.player.ruffle().resume();
    }
    if (this.animation) {
      if (hidden) this.animation.pause(); else this.animation.resume();
    }
  }

  cancel() {
    this.cancelled = true;
    if (this.practice) this.practice.stop();
    if (this.player) this.player.remove();
    if (this.animation) this.animation.stop();
  }

  setState(state) {
    if (!this.cancelled) document.body.dataset.state = state;
  }

  async play() {
    const response = await this.swfRequest;
    if (!response.ok) throw new Error(`HTTP status ${response.status}`);
    const data = await response.arrayBuffer();
    await loadEmulator();
    if (this.cancelled) return;

    // The emulator may take the buffer it is given: each start gets a copy.
    // Set playing as it loads, it skipped the movie's first frames (a 12 fps
    // movie began at frame 5), so it loads paused; see startMovie.
    this.options = () => ({ ...emulatorConfig(), autoplay: "off", data: data.slice(0),
                            swfFileName: "animation.swf" });
    await this.startMovie();
    if (!this.cancelled) this.showControls();
  }

  // A new emulator instance for the movie, from its first frame.
  async startMovie() {
    if (this.player) this.player.remove();
    const player = window.RufflePlayer.newest().createPlayer();
    this.player = player;
    document.getElementById("stage").appendChild(player);
    this.watchForPanic(player);
    player.addEventListener("loadedmetadata", () => {
      if (this.cancelled || document.body.dataset.state !== "loading") return;
      if (!hasPlayableStage(player.ruffle().metadata)) {
        this.showStrokesInstead();
        return;
      }
      this.setState("playing");
      // Not from this handler, which runs inside the load; a hidden page is
      // set going when shown.
      setTimeout(() => {
        if (!this.cancelled && !document.hidden) player.ruffle().resume();
      }, 0);
    });
    await player.ruffle().load(this.options());
  }

  // "再看一遍" plays the movie again from its first frame; "暂停" holds it;
  // "写一写" sets the movie aside for the practice square.
  showControls() {
    const controls = document.getElementById("controls");
    const replay = controls.querySelector(".replay-movie");
    const pause = controls.querySelector(".pause");
    pause.textContent = "暂停";
    replay.onclick = () => open(this.search);
    pause.onclick = () => {
      if (this.player.ruffle().isPlaying) {
        this.player.ruffle().suspend();
        pause.textContent = "继续";
      } else {
        this.player.ruffle().resume();
        pause.textContent = "暂停";
      }
    };
    const area = ModianStrokes.shownArea();
    Object.assign(controls.style, {
      left: `${area.x}px`,
      width: `${area.width}px`,
      top: `${area.y + area.height - kControlsHeight}px`,
    });
    controls.hidden = false;
    this.offerPractice(controls);
  }

  // The practice square takes the place the drawn strokes would have.
  async offerPractice(controls) {
    let entry = null;
    try {
      entry = await this.entryRequest;
    } catch (error) {
      return;
    }
    // Not once the strokes stand in for a movie that failed meanwhile.
    if (this.cancelled || !entry || !entry.strokeOrder ||
        document.body.dataset.state !== "playing") {
      return;
    }
    const panel = document.getElementById("strokes");
    const stage = document.getElementById("stage");
    this.practice = ModianPractice.offer({
      row: controls, container: panel, entry, size: strokesSize(ModianStrokes.shownArea()),
      watched: [stage, controls],
      pause: () => {
        this.player.ruffle().suspend();
        ModianStrokes.placeInShownArea(panel);
        panel.hidden = false;
      },
      resume: () => {
        panel.hidden = true;
        controls.querySelector(".pause").textContent = "暂停";
        if (!document.hidden) this.player.ruffle().resume();
      },
    });
  }

  // Ruffle shows its own panic screen in English; the child sees ours instead.
  watchForPanic(player) {
    const root = player.shadowRoot;
    if (!root) return;
    const observer = new MutationObserver(() => {
      if (root.querySelector("#panic")) {
        observer.disconnect();
        this.showStrokesInstead();
      }
    });
    observer.observe(root, { childList: true, subtree: true });
  }

  // Without its movie the panel draws the character's stroke order from the
  // program's own data, and says so only for a character that has none.
  async showStrokesInstead() {
    if (this.cancelled || document.body.dataset.state !== "loading" &&
        document.body.dataset.state !== "playing") {
      return;
    }
    this.setState("fallback");
    if (this.player) this.player.remove();
    let entry = null;
    try {
      entry = await this.entryRequest;
    } catch (error) {
      console.error("modian player:", error);
    }
    if (this.cancelled) return;
    if (!entry || !entry.strokeOrder) {
      document.getElementById("message").hidden = false;
      this.setState("failed");
      return;
    }
    const panel = document.getElementById("strokes");
    const size = strokesSize(ModianStrokes.placeInShownArea(panel));
    this.animation = ModianStrokes.animate(panel, entry, size);
    if (this.practice) this.practice.stop();
    this.practice = ModianStrokes.watchRow(panel, entry, size, this.animation);
    panel.hidden = false;
    this.setState("strokes");
  }
}

// The row of buttons under a movie; the movie is fitted above it.
const kControlsHeight = 44;

// The side of the square the strokes are drawn in, with room for the line
// naming the stroke and a row of buttons below it, in the part of the view
// the window shows.
function strokesSize(area) {
  return Math.floor(Math.min(area.width, area.height - 90) * 0.92);
}

function placeStage() {
  const area = ModianStrokes.shownArea();
  Object.assign(document.getElementById("stage").style, {
    left: `${area.x}px`,
    top: `${area.y}px`,
    width: `${area.width}px`,
    height: `${Math.max(0, area.height - kControlsHeight)}px`,
  });
}

let opening = null;

function open(search) {
  if (opening) opening.cancel();
  // Nothing of the last character stays in view.
  document.getElementById("stage").replaceChildren();
  document.getElementById("stage").style.visibility = "";
  document.getElementById("stage").hidden = false;
  placeStage();
  const strokes = document.getElementById("strokes");
  strokes.replaceChildren();
  strokes.hidden = true;
  document.getElementById("message").hidden = true;
  document.getElementById("controls").hidden = true;
  document.body.dataset.state = "loading";
  ModianStrokes.placeInShownArea(document.getElementById("loading"));
  // Counts the openings whose cleared page has been drawn.
  requestAnimationFrame(() => requestAnimationFrame(() => {
    document.body.dataset.drawnOpenings = String(Number(document.body.dataset.drawnOpenings || 0) + 1);
  }));
  const current = new Opening(search);
  opening = current;
  current.play().catch(() => current.showStrokesInstead());
}

// Called by the view for each later opening, with the query of the player
// page URL it would otherwise load.
window.modianOpen = (search) => {
  history.replaceState(null, "", location.pathname + search);
  open(search);
};

// The smallest movie there is: one empty frame on a 1 x 1 stage.
const kEmptyMovie = new Uint8Array([
  0x46, 0x57, 0x53, 0x0a, 0x14, 0x00, 0x00, 0x00, 0x30, 0x0a, 0x00, 0xa0,
  0x00, 0x0c, 0x01, 0x00, 0x40, 0x00, 0x00, 0x00]);

// Loaded ahead of the first opening, the page compiles the emulator once
// through a throwaway instance, so that the first movie starts as fast as
// any later one. Nothing stays to draw or play.
async function warmUp() {
  document.body.dataset.state = "warming";
  try {
    await loadEmulator();
    const player = window.RufflePlayer.newest().createPlayer();
    player.style.visibility = "hidden";
    document.getElementById("stage").appendChild(player);
    await player.ruffle().load({ ...emulatorConfig(), autoplay: "off",
                                 data: kEmptyMovie.slice().buffer });
    // The instance plays silence through an audio context of its own and
    // refills each buffer that ends. Removed while it plays, its context is
    // closed with ends still to report, and each refill then warns on the
    // console. Suspended first, it stops the sound at once; the ends already
    // reported are refilled on the next task, before the close.
    player.ruffle().suspend();
    await new Promise((resolve) => setTimeout(resolve, 0));
    player.remove();
  } catch (error) {
    console.error("modian player: warming up:", error);
  }
  if (!opening) document.body.dataset.state = "ready";
}

// A panel shown again hands the page its next movie at once, and that
// opening shows the stage; the last movie shows again only when none comes.
// At once is within a second even on a machine under load, where a quarter
// of one let the last movie's frame onto the screen before the next.
const kStageBackMs = 1000;

document.addEventListener("visibilitychange", () => {
  // Blanked as well, so that the next opening never shows this movie's last
  // frame while it starts.
  const stage = document.getElementById("stage");
  if (document.hidden) {
    stage.style.visibility = "hidden";
  } else {
    const shownWith = opening;
    setTimeout(() => {
      if (opening === shownWith && !document.hidden) stage.style.visibility = "";
    }, kStageBackMs);
  }
  if (opening) opening.rest(document.hidden);
});

if (new URLSearchParams(location.search).has("warm")) {
  warmUp();
} else {
  open(location.search);
}
