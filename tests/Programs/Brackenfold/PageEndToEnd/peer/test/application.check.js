// The peer in front of the built application (its path in BRACKENFOLD): it joins the relay's
// registration, learns the schema version the application registered, names its document as the
// current one; the application opens that document on both of its paths and speaks the
// synchronisation protocol with the peer on each. Whether the application then adopts the
// document depends on the page's part of the project load, which this test does not play.
// Pages that make their document current the moment the relay answers, with the browser started
// as it is on a user's machine, are each served: their edit is analysed and written back.
import { test } from "node:test";
import assert from "node:assert/strict";
import { spawn } from "node:child_process";
import { createRequire } from "node:module";
import readline from "node:readline";
import { Replica } from "../Replica.js";
import { connectDocument } from "../Connection.js";
import { documentObject, newId, objectMap, weakReference } from "../DocumentForm.js";

const { WebSocket } = createRequire(new URL("../../../../../node_modules/", import.meta.url))("ws");
const program = process.env.BRACKENFOLD;
const WAIT_MS = 30000;

const until = async (condition, what) => {
  const deadline = Date.now() + WAIT_MS;
  while (!condition()) {
    if (Date.now() > deadline) throw new Error(`timed out waiting for ${what}`);
    await new Promise((resolve) => setTimeout(resolve, 10));
  }
};

// Without a browser on the path the application runs on without its page, as the peer stands in.
async function startApplication({ withBrowser = false } = {}) {
  const env = withBrowser ? process.env : { ...process.env, PATH: "/nonexistent" };
  const child = spawn(program, [], { stdio: ["ignore", "pipe", "pipe"], env });
  const app = { child, lines: [], stderr: "", exited: false };
  child.stderr.on("data", (chunk) => { app.stderr += chunk; });
  child.on("exit", () => { app.exited = true; });
  readline.createInterface({ input: child.stdout }).on("line", (line) => app.lines.push(line));
  await until(() => app.lines.length > 0 || app.exited, "the relay's line");
  const match = /listening at: (ws:\/\/127\.0\.0\.1:\d+)$/.exec(app.lines[0] ?? "");
  assert.ok(match, `no relay line: ${app.lines[0]} ${app.stderr}`);
  app.url = match[1];
  return app;
}

test("the application opens the peer's current document on both paths and syncs with it", async (t) => {
  const app = await startApplication();
  const links = [];
  t.after(async () => {
    for (const link of links) link.close();
    app.child.kill("SIGTERM");
    await until(() => app.exited, "the application to end");
  });
  const errors = [];
  const onError = (error) => errors.push(error);

  const registration = new Replica();
  links.push(connectDocument(registration, `${app.url}/registration`, { WebSocketClass: WebSocket, onError }));
  const clients = () => registration.getMap("root").get("registeredClients");
  await until(() => clients()?.keys().length > 0, "the application's registration");
  const [schemaVersion] = clients().keys();
  assert.equal(clients().get(schemaVersion), true);

  const documentId = newId();
  const document = new Replica();
  document.getMap("root").set("projectDetails", documentObject("BFProjectDetails", { Name: "peer" }));
  const paths = ["primary", schemaVersion].map((channel) => connectDocument(document, `${app.url}/${documentId}/${channel}`, { WebSocketClass: WebSocket, onError }));
  links.push(...paths);
  await until(() => paths.every((link) => link.socket.readyState === 1), "the document's sockets");
  registration.getMap("root").set("currentDocumentId", documentId);

  await until(() => paths.every((link) => link.channel.peerStateVector !== null), "a step 1 of the application on both paths");
  // The peer's own step 1 may have gone out before the application listened; asking again is how
  // a page learns what the other side holds.
  for (const link of paths) link.channel.open();
  await until(() => paths.every((link) => link.channel.synced), "a step 2 of the application on both paths");
  assert.deepEqual(errors, []);
  assert.ok(app.lines.some((line) => line.includes(`${documentId}/primary`)), app.lines.join("\n"));
  assert.ok(app.lines.some((line) => line.includes(`${documentId}/${schemaVersion}`)), app.lines.join("\n"));
});

// A building on the project's first design option: one closed outline on a key plan its level
// shows. The application answers with the key plan's one space.
function addBuilding(document) {
  const node = ([x, y]) => documentObject("node", { coords: [x, y] });
  const outline = documentObject("polyline", {
    nodes: [[0, 0], [2000, 0], [2000, 1200], [0, 1200]].map(node), isClosed: true, priority: 0, role: "facade", pointOrientationIndex: -1, pointHeading: [0, 0],
  });
  const keyPlan = documentObject("keyPlan", { name: "Plan", canvasItems: objectMap([outline]), spaces: {}, deckRegions: {}, creationTime: 0 });
  const level = documentObject("level", { name: "Level 1", overiddenLevelHeight: 300, keyPlan: weakReference("keyPlan", keyPlan), productInstances: {} });
  const building = documentObject("building", {
    name: "Building", description: "", lowestFloorNumber: 0, defaultLevelHeight: 300, keyPlans: objectMap([keyPlan]), levels: [level],
    gravitySolutionHash: 0, calculatedData: documentObject("buildingCalculatedData", { footprintArea: 0 }), productInstancesLastUpdatedAt: -1, creationTime: 0,
  });
  const placement = documentObject("buildingPlacement", {
    name: "", buildingDesign: weakReference("building", building), referenceLevels: [], annotationItems: {},
    transform: documentObject("transform", { translation: [0, 0, 0], rotation: [0, 0, 0, 1], scale: [1, 1, 1] }),
  });
  document.transact(() => {
    const root = document.getMap("root");
    root.set("buildingDesigns", objectMap([building]));
    root.get("designOptions").get(0).get("canvas").set("canvasItems", objectMap([placement]));
  });
  return () => Object.keys(root(document).get("buildingDesigns").get(building._id).toJSON().keyPlans[keyPlan._id].spaces ?? {}).length;
}

const root = (document) => document.getMap("root");

// One page from the relay's first line: it registers, makes its new project current, waits for
// the application's write-back (the project's design option), adds a building and waits for its
// space. Resolves with what the page saw; the application is stopped either way.
async function servePageAtOnce() {
  const app = await startApplication({ withBrowser: true });
  const links = [];
  try {
    const registration = new Replica();
    links.push(connectDocument(registration, `${app.url}/registration`, { WebSocketClass: WebSocket }));
    const clients = () => root(registration).get("registeredClients");
    await until(() => clients()?.keys().length > 0, "the application's registration");
    const [schemaVersion] = clients().keys();
    const documentId = newId();
    const document = new Replica();
    document.transact(() => {
      root(document).set("_type", "project");
      root(document).set("_id", newId());
      root(document).set("projectDetails", documentObject("projectDetails", { name: "At once" }));
      root(document).set("library", documentObject("library", { assemblies: {}, collections: {} }));
    });
    for (const channel of ["primary", schemaVersion]) {
      links.push(connectDocument(document, `${app.url}/${documentId}/${channel}`, { WebSocketClass: WebSocket }));
    }
    root(registration).set("currentDocumentId", documentId);
    await until(() => root(document).get("designOptions")?.get(0), "the application's write-back of the project");
    const spaces = addBuilding(document);
    await until(() => spaces() === 1, "the building's space");
    return spaces();
  } catch (error) {
    error.message += `\nstderr: ${app.stderr}`;
    throw error;
  } finally {
    for (const link of links) link.close();
    app.child.kill("SIGTERM");
    await until(() => app.exited, "the application to end");
  }
}

test("every page that makes its document current at once gets a live session", async () => {
  // Twenty starts, four at a time.
  for (let wave = 0; wave < 5; ++wave) {
    assert.deepEqual(await Promise.all([0, 1, 2, 3].map(() => servePageAtOnce())), [1, 1, 1, 1]);
  }
});
