"use strict";

// The radical index of the 查字 page, as a school dictionary's 部首检字表:
// the radicals by their strokes, and, once one is chosen, its characters by
// the strokes beside the radical. A row of stroke counts jumps to a group.

const ModianRadicals = (() => {

  function element(tag, className, text) {
    const made = document.createElement(tag);
    if (className) made.className = className;
    if (text !== undefined) made.textContent = text;
    return made;
  }

  // `groups` ({strokes, items}) as a list with a heading per stroke count,
  // under a row of buttons that scroll to each group; `button(item)` makes
  // one item's button.
  function groupedList(groups, button) {
    const jump = element("div", "jump", "笔画");
    const list = element("div", "list");
    for (const group of groups) {
      const section = element("section");
      section.dataset.group = String(group.strokes);
      section.append(element("h3", "", `${group.strokes}画`));
      const buttons = element("div", "buttons");
      group.items.forEach((item) => buttons.append(button(item)));
      section.append(buttons);
      list.append(section);

      const to = element("button", "", String(group.strokes));
      to.type = "button";
      to.dataset.jump = String(group.strokes);
      to.addEventListener("click", () => { list.scrollTop = section.offsetTop - list.offsetTop; });
      jump.append(to);
    }
    return [jump, list];
  }

  function formsButton(radical) {
    const button = element("button");
    button.type = "button";
    button.dataset.radical = radical.number;
    button.append(radical.forms[0]);
    if (radical.forms.length > 1) button.append(element("small", "", radical.forms.slice(1).join("")));
    return button;
  }

  // Builds the index in `sheet` when first opened, asking the program with
  // getJson(path). onChoose(character) runs when a character is chosen;
  // onChange() after each change of state(): { radicals, radical,
  // characters }, where radicals and characters are "", "loading", "ready"
  // or "failed", and radical the number of the radical shown ("" for none).
  function create(sheet, { getJson, onChoose, onChange }) {
    const state = { radicals: "", radical: "", characters: "" };
    let radicals = [];
    let asked = 0;

    function set(changes) {
      Object.assign(state, changes);
      onChange();
    }

    function failed() {
      sheet.replaceChildren(element("p", "failed", "部首表没能打开，请关上再打开试试。"));
    }

    function showRadicals() {
      const groups = [];
      for (const radical of radicals) {
        const last = groups[groups.length - 1];
        if (last && last.strokes === radical.strokes) {
          last.items.push(radical);
        } else {
          groups.push({ strokes: radical.strokes, items: [radical] });
        }
      }
      sheet.replaceChildren(...groupedList(groups, (radical) => {
        const button = formsButton(radical);
        button.addEventListener("click", () => showCharacters(radical));
        return button;
      }));
      set({ radical: "", characters: "" });
    }

    async function showCharacters(radical) {
      const ask = ++asked;
      set({ radical: radical.number, characters: "loading" });
      let groups;
      try {
        groups = await getJson("radical?r=" + encodeURIComponent(radical.number));
      } catch (error) {
        if (ask !== asked) return;
        failed();
        set({ characters: "failed" });
        return;
      }
      if (ask !== asked) return;
      const head = element("div", "radical-head");
      const back = element("button", "back", "返回部首");
      back.type = "button";
      back.addEventListener("click", () => { ++asked; showRadicals(); });
      head.append(back, element("span", "chosen", radical.forms.join(" ")),
                  element("span", "question", "部首外还有几画？"));
      const list = groupedList(
        groups.map((group) => ({ strokes: group.strokes, items: group.characters })),
        (character) => {
          const button = element("button");
          ModianGlyphs.label(button, character, getJson);
          button.type = "button";
          button.dataset.character = character;
          button.addEventListener("click", () => onChoose(character));
          return button;
        });
      sheet.replaceChildren(head, ...list);
      set({ characters: "ready" });
    }

    return {
      state: () => ({ ...state }),
      // Shows the radicals, asking for them the first time.
      async open() {
        if (state.radicals !== "") return;
        set({ radicals: "loading" });
        try {
          radicals = await getJson("radicals");
        } catch (error) {
          failed();
          set({ radicals: "failed" });
          return;
        }
        state.radicals = "ready";
        showRadicals();
      },
    };
  }

  return { create };
})();
