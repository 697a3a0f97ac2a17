"use strict";
// The routes page: a title bar reported as the window's title-bar zone, an opaque panel whose
// click asks the title bar controller to minimise the window, a strip at alpha 252 and a
// transparent rest. It pulls the title bar controller's queue, and records what reached it.
window.pageLog = [];
window.pulls = 0;
for (const type of ["mousedown", "mouseup", "click", "dblclick"]) {
  document.addEventListener(type, (event) => pageLog.push(type + " " + (event.target.id || event.target.tagName)));
}

const titlebar = window.ue.bftitlebarcontroller;
titlebar.flushcommandqueue = async () => {
  const answer = await titlebar.requestflushcommandqueue();
  if (Array.isArray(JSON.parse(answer.Object).Commands)) {
    pulls += 1;
  }
};

document.getElementById("panel").addEventListener("click", () => titlebar.requestreceiveevent("window_minimize", "{}"));

const bar = document.getElementById("titlebar").getBoundingClientRect();
window.zoneReport = titlebar.requestreceiveevent("set_drag_area",
  JSON.stringify({ Rect: { x: bar.x, y: bar.y, width: bar.width, height: bar.height }, WindowZoneType: 10 }));
titlebar.flushcommandqueue();

// What the test asks of the page: a frame of another origin, and leaving for another origin.
window.routes = {
  frameAnotherOrigin(origin) {
    const frame = document.createElement("iframe");
    frame.src = origin + "/foreign.html";
    frame.style.cssText = "position: absolute; left: 0; top: 400px; width: 10px; height: 10px; border: 0; opacity: 0";
    document.body.appendChild(frame);
  },
  leaveFor(origin) {
    location.href = origin + "/index.html";
  },
};
