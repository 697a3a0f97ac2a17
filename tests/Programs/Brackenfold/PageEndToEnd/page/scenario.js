// The scenario's page: the HTML application's part towards the native side, played with the test
// peer. It joins the relay's registration, answers the application's request for a new project
// document with one of its own (served on the primary path and the schema's path, named as the
// current document), pulls the local hub's queue, and edits and reads its replica for the test.
import { ArrayRef, MapRef, Replica, connectDocument, documentObject, newId, objectMap, weakReference } from "../peer/index.js";
import { Branch, TYPE_MAP } from "../peer/Content.js";
import { wallLibrary } from "./wallLibrary.js";

const pageLog = [];
window.pageLog = pageLog;
const note = (line) => pageLog.push(line);
window.addEventListener("error", (event) => note(`error: ${event.message}`));
window.addEventListener("unhandledrejection", (event) => note(`rejected: ${event.reason}`));

const relay = new URLSearchParams(location.search).get("crdt_websocket_url");
const onError = (error) => note(`document: ${error.message ?? error}`);
const registration = new Replica();
connectDocument(registration, `${relay}/registration`, { onError });

const hub = window.ue.bflocalhubcontroller;
// The page's log of what reached it from the local hub: commands by signature, typed messages.
const commands = [];
let projectDocument = null;
let documentId = null;

const schemaVersion = () => registration.getMap("root").get("registeredClients")?.keys()[0] ?? null;

const until = async (condition) => {
  while (!condition()) await new Promise((resolve) => setTimeout(resolve, 10));
};

// The HTML application's new project: the keys it keeps, in one transaction.
function writeNewProject(replica) {
  replica.transact(() => {
    const root = replica.getMap("root");
    root.set("_type", "project");
    root.set("_id", newId());
    root.set("projectDetails", documentObject("projectDetails", { name: "Scenario" }));
    root.set("assets", {});
    root.set("library", documentObject("library", { assemblies: {}, collections: {} }));
    root.set("metrics", {});
  });
}

async function loadNewDocument() {
  await until(() => schemaVersion() !== null);
  documentId = newId();
  projectDocument = new Replica();
  writeNewProject(projectDocument);
  for (const path of ["primary", schemaVersion()]) {
    const { socket } = connectDocument(projectDocument, `${relay}/${documentId}/${path}`, { onError });
    // Heard after the channel has applied the message: the message that completes the analysis
    // is counted here, once the update listener below has taken the time.
    socket.addEventListener("message", (event) => {
      if (typeof event.data !== "string") bytesReceived += event.data.byteLength;
      for (const [what, mark] of Object.entries(figure)) {
        if (mark.bytes !== null || what === "graph") continue;
        mark.bytes = bytesReceived - built.bytesBefore;
        note(`${what} in the replica after ${mark.ms.toFixed(1)} ms, ${mark.bytes} bytes`);
      }
    });
  }
  projectDocument.onUpdate((update, origin) => {
    if (origin === null || built === null) return;
    const mark = () => ({ ms: performance.now() - built.committedAt, bytes: null });
    if (!figure.spaces && analysisArrived()) figure.spaces = mark();
    if (!figure.instances && instancesArrived()) {
      figure.instances = mark();
      askForTheGravityGraph();
    }
  });
  registration.getMap("root").set("currentDocumentId", documentId);
  note(`new document ${documentId}`);
  await hub.requestreceiveevent("project.loadNewCrdt", "{}");
}

hub.flushcommandqueue = async () => {
  const answer = await hub.requestflushcommandqueue();
  for (const command of JSON.parse(answer.Object).Commands) {
    commands.push(command);
    if (command.Signature === "message" && command.Data.__typename === "gravityTakeDownGraphUpdate" && command.Data.buildingId === built?.building) {
      // Pulled through the bindings, not received on the document's sockets: no bytes counted.
      figure.graph ??= { ms: performance.now() - built.committedAt };
    }
    if (command.Signature === "project.requestLoadNewCrdt") await loadNewDocument();
    if (command.Signature === "project.requestSaveCrdt") await answerSave(command.Data);
  }
};

const root = () => projectDocument?.getMap("root") ?? null;

// The HTML application's part of a save: the save's time goes into the document, then the native
// side is told to save it.
async function answerSave(request) {
  root().set("_lastSaveTimestamp", request.saveTimestamp);
  note(`save at ${request.saveTimestamp}`);
  await hub.requestreceiveevent("project.saveCrdt", JSON.stringify(request));
}

// Whether the saved file's bytes, read by the peer into a replica of their own, are the document
// the page's replica holds.
function savedFileMatches(base64) {
  const bytes = Uint8Array.from(atob(base64), (character) => character.charCodeAt(0));
  const saved = new Replica();
  saved.applyUpdate(bytes);
  return !saved.hasPending && canonical(saved.getMap("root").toJSON()) === canonical(root().toJSON());
}
let bytesReceived = 0;
// Time and bytes from the page's committed building to the spaces and to the product instances in
// its replica, and the time until the take-down graph was pulled.
const figure = {};

const node = ([x, y]) => documentObject("node", { coords: [x, y] });
const polyline = (points, isClosed, priority, role) =>
  documentObject("polyline", { nodes: points.map(node), isClosed, priority, role, pointOrientationIndex: -1, pointHeading: [0, 0] });

// Objects put into the object map under key of the given map, the map made when it is not there.
function addEntries(map, key, objects) {
  const entries = map.get(key);
  if (entries?.set) for (const object of objects) entries.set(object._id, object);
  else map.set(key, objectMap(objects));
}

// The room figure: its outline and the interior wall that splits it in two, on one key plan that
// two levels share; the building placed on the design option's canvas. The wall is a load-bearing
// wall drawn with the library's wall assembly, which goes into the library with its products and
// variants. One transaction.
function addBuilding({ width, depth, wallX, levelHeight, wallThickness }) {
  const outline = polyline([[0, 0], [width, 0], [width, depth], [0, depth]], true, 0, "facade");
  const wall = polyline([[wallX, 0], [wallX, depth]], false, 1, "bay");
  const library = wallLibrary({ layerThickness: wallThickness });
  wall.assembly = library.copyFor(wall._id);
  const keyPlan = documentObject("keyPlan", { name: "Room plan", canvasItems: objectMap([outline, wall]), spaces: {}, deckRegions: {}, creationTime: 0 });
  const level = (name) => documentObject("level", { name, overiddenLevelHeight: levelHeight, keyPlan: weakReference("keyPlan", keyPlan), productInstances: {} });
  const building = documentObject("building", {
    name: "Room building", description: "", lowestFloorNumber: 0, defaultLevelHeight: levelHeight,
    keyPlans: objectMap([keyPlan]), levels: [level("Level 1"), level("Level 2")], gravitySolutionHash: 0,
    calculatedData: documentObject("buildingCalculatedData", { footprintArea: 0 }), productInstancesLastUpdatedAt: -1, creationTime: 0,
  });
  const placement = documentObject("buildingPlacement", {
    name: "", buildingDesign: weakReference("building", building), referenceLevels: [], annotationItems: {},
    transform: documentObject("transform", { translation: [0, 0, 0], rotation: [0, 0, 0, 1], scale: [1, 1, 1] }),
  });
  const bytesBefore = bytesReceived;
  projectDocument.transact(() => {
    const libraryMap = root().get("library");
    addEntries(libraryMap, "products", library.products);
    addEntries(libraryMap, "productVariants", library.variants);
    addEntries(libraryMap, "assemblies", [library.assembly]);
    const designs = root().get("buildingDesigns");
    if (designs?.set) designs.set(building._id, building);
    else root().set("buildingDesigns", objectMap([building]));
    const canvas = root().get("designOptions").get(0).get("canvas");
    const items = canvas.get("canvasItems");
    if (items?.set) items.set(placement._id, placement);
    else canvas.set("canvasItems", objectMap([placement]));
  });
  built = {
    building: building._id, keyPlan: keyPlan._id, levels: building.levels.map((made) => made._id), placement: placement._id,
    wall: wall._id, wallAssembly: wall.assembly._id, assembly: library.assembly._id, committedAt: performance.now(), bytesBefore,
    written: {
      building, placement,
      library: { products: objectMap(library.products), productVariants: objectMap(library.variants), assemblies: objectMap([library.assembly]) },
    },
  };
  note(`building ${building._id} added`);
  return built;
}
let built = null;
let levels = null;

const pageBuilding = () => root()?.get("buildingDesigns")?.get(built?.building) ?? null;

// The analysis the native side writes back: the key plan's spaces, the room's two.
function analysisArrived() {
  const building = pageBuilding()?.toJSON();
  return Boolean(building) && Object.keys(building.keyPlans?.[built.keyPlan]?.spaces ?? {}).length === 2;
}

// The structural results: product instances on both levels and the time of their last update.
function instancesArrived() {
  const building = pageBuilding()?.toJSON();
  const levels = building?.levels ?? [];
  return building?.productInstancesLastUpdatedAt > 0 && levels.length === 2 &&
    levels.every((level) => Object.keys(level.productInstances ?? {}).length > 0);
}

// Once the product instances are there, the page asks for the building's take-down graph, as the
// HTML application does to show it.
function askForTheGravityGraph() {
  note("asking for the take-down graph");
  hub.requestreceiveevent("message", JSON.stringify({ __typename: "gravityTakeDownGraphRequestUpdate", buildingId: built.building }))
    .catch((error) => note(`the take-down graph request failed: ${error}`));
}

// A stable text of a plain value: object keys sorted.
const canonical = (value) =>
  value !== null && typeof value === "object"
    ? Array.isArray(value) ? `[${value.map(canonical).join(",")}]` : `{${Object.keys(value).sort().map((key) => `${JSON.stringify(key)}:${canonical(value[key])}`).join(",")}}`
    : JSON.stringify(value);

// The places where another client wrote again what the page had written, unchanged: entries of
// the page's maps and arrays whose current item is not the page's but whose value is the page's.
const isMap = (branch) => branch.typeRef === TYPE_MAP || (branch.typeRef === null && branch.map.size > 0);
const plainOf = (value) => (value instanceof Branch ? (isMap(value) ? new MapRef(projectDocument, value) : new ArrayRef(projectDocument, value)).toJSON() : value);

function echoesIn(branch, written, path, found) {
  if (written === null || typeof written !== "object") return found;
  const check = (item, value, key) => {
    if (!(key in written)) return;
    if (item.id.client !== projectDocument.clientId) {
      if (canonical(plainOf(value)) === canonical(written[key])) found.push(path + key);
    } else if (value instanceof Branch) {
      echoesIn(value, written[key], `${path}${key}/`, found);
    }
  };
  if (isMap(branch)) {
    for (const [key, item] of branch.map) {
      if (item.deleted) continue;
      const values = item.content.values();
      check(item, values[values.length - 1], key);
    }
    return found;
  }
  let index = 0;
  for (let item = branch.start; item; item = item.right) {
    if (item.deleted || !item.content.countable) continue;
    for (const value of item.content.values()) check(item, value, index++);
  }
  return found;
}

// What the second page of another origin reported.
const foreign = [];
window.addEventListener("message", (event) => {
  if (event.data && typeof event.data.foreign === "string") foreign.push(event.data.foreign);
});
function frameAnotherOrigin(origin) {
  const frame = document.createElement("iframe");
  frame.src = `${origin}/page/foreign.html?crdt_websocket_url=${encodeURIComponent(relay)}`;
  frame.style.cssText = "position: absolute; left: 0; top: 0; width: 1px; height: 1px; border: 0; opacity: 0";
  document.body.appendChild(frame);
}

// What the test asks of the page.
window.scenario = {
  signatures: () => commands.map((command) => command.Signature),
  documentId: () => documentId,
  root: () => root()?.toJSON() ?? null,
  designOptions: () => root()?.get("designOptions")?.toJSON() ?? [],
  addBuilding,
  built: () => built,
  // The page's building as its replica holds it; null before it is there.
  building: () => root()?.get("buildingDesigns")?.get(built?.building)?.toJSON() ?? null,
  messages: (type) => commands.filter((command) => command.Signature === "message" && command.Data.__typename === type).map((command) => command.Data),
  send: (message) => hub.requestreceiveevent("message", JSON.stringify(message)),
  // The level controller's answer for the building, kept once it is there.
  askLevels: async () => {
    const answer = await window.ue.bflevelcontroller.requestgetall(built.building);
    levels = answer;
    return answer;
  },
  levels: () => levels,
  frameAnotherOrigin,
  save: () => window.ue.bftitlebarcontroller.requestreceiveevent("save_file", "{}").then(() => true),
  savedFileMatches,
  foreign: () => foreign,
  analysisArrived: () => built !== null && analysisArrived(),
  instancesArrived: () => built !== null && instancesArrived(),
  // The take-down graph updates for the page's building that the local hub's queue brought.
  graphUpdates: () => commands.filter((command) => command.Signature === "message" && command.Data.__typename === "gravityTakeDownGraphUpdate" &&
    command.Data.buildingId === built?.building).map((command) => command.Data),
  // What of the analysis the replica holds, for a failure's message.
  analysisState: () => {
    const building = pageBuilding()?.toJSON();
    if (!building) return "no building";
    const spaces = Object.keys(building.keyPlans?.[built.keyPlan]?.spaces ?? {}).length;
    const instances = (building.levels ?? []).map((level) => Object.keys(level.productInstances ?? {}).length);
    return `spaces ${spaces}, product instances per level ${instances.join("/")}, productInstancesLastUpdatedAt ${building.productInstancesLastUpdatedAt}`;
  },
  figure: () => figure,
  // What the page found of the native analysis, for the test to compare with the native objects.
  findings: () => {
    const building = pageBuilding().toJSON();
    return {
      spaces: building.keyPlans[built.keyPlan].spaces, productInstancesLastUpdatedAt: building.productInstancesLastUpdatedAt,
      levels: building.levels.map((level) => ({ id: level._id, productInstances: level.productInstances ?? {} })),
    };
  },
  // Where the native side wrote again, unchanged, what the page wrote.
  echoes: () => {
    const found = echoesIn(pageBuilding().branch, built.written.building, "building/", []);
    echoesIn(root().get("library").branch, built.written.library, "library/", found);
    const placement = root().get("designOptions").get(0).get("canvas").get("canvasItems").get(built.placement);
    return placement ? echoesIn(placement.branch, built.written.placement, "placement/", found) : found.concat(["placement (missing)"]);
  },
};

hub.requestreceiveevent("bindings.initialize", "{}").then(() => hub.flushcommandqueue());
note("started");
