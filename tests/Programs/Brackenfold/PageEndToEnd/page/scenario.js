// The scenario's page: the HTML application's part towards the native side, played with the test
// peer. It joins the relay's registration, answers the application's request for a new project
// document with one of its own (served on the primary path and the schema's path, named as the
// current document), pulls the local hub's queue, and edits and reads its replica for the test.
import { Replica, connectDocument, documentObject, newId, objectMap, weakReference } from "../peer/index.js";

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
  for (const path of ["primary", schemaVersion()]) connectDocument(projectDocument, `${relay}/${documentId}/${path}`, { onError });
  registration.getMap("root").set("currentDocumentId", documentId);
  note(`new document ${documentId}`);
  await hub.requestreceiveevent("project.loadNewCrdt", "{}");
}

hub.flushcommandqueue = async () => {
  const answer = await hub.requestflushcommandqueue();
  for (const command of JSON.parse(answer.Object).Commands) {
    commands.push(command);
    if (command.Signature === "project.requestLoadNewCrdt") await loadNewDocument();
  }
};

const root = () => projectDocument?.getMap("root") ?? null;

const node = ([x, y]) => documentObject("node", { coords: [x, y] });
const polyline = (points, isClosed, priority) =>
  documentObject("polyline", { nodes: points.map(node), isClosed, priority, role: "space", pointOrientationIndex: -1, pointHeading: [0, 0] });

// The room figure: its outline and the interior wall that splits it in two, on one key plan that
// two levels share; the building placed on the design option's canvas. One transaction.
function addBuilding({ width, depth, wallX, levelHeight }) {
  const outline = polyline([[0, 0], [width, 0], [width, depth], [0, depth]], true, 0);
  const wall = polyline([[wallX, 0], [wallX, depth]], false, 1);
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
  projectDocument.transact(() => {
    const designs = root().get("buildingDesigns");
    if (designs?.set) designs.set(building._id, building);
    else root().set("buildingDesigns", objectMap([building]));
    const canvas = root().get("designOptions").get(0).get("canvas");
    const items = canvas.get("canvasItems");
    if (items?.set) items.set(placement._id, placement);
    else canvas.set("canvasItems", objectMap([placement]));
  });
  built = { building: building._id, keyPlan: keyPlan._id, levels: building.levels.map((made) => made._id), placement: placement._id };
  note(`building ${building._id} added`);
  return built;
}
let built = null;
let levels = null;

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
};

hub.requestreceiveevent("bindings.initialize", "{}").then(() => hub.flushcommandqueue());
note("started");
