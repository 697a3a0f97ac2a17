// The scenario's page: the HTML application's part towards the native side, played with the test
// peer. It joins the relay's registration, answers the application's request for a new project
// document with one of its own (served on the primary path and the schema's path, named as the
// current document), pulls the local hub's queue, and edits and reads its replica for the test.
import { Replica, connectDocument, documentObject, newId } from "../peer/index.js";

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

// What the test asks of the page.
window.scenario = {
  signatures: () => commands.map((command) => command.Signature),
  documentId: () => documentId,
  root: () => root()?.toJSON() ?? null,
  designOptions: () => root()?.get("designOptions")?.toJSON() ?? [],
};

hub.requestreceiveevent("bindings.initialize", "{}").then(() => hub.flushcommandqueue());
note("started");
