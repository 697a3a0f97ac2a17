// The peer in front of the built application (its path in BRACKENFOLD): it joins the relay's
// registration, learns the schema version the application registered, names its document as the
// current one; the application opens that document on both of its paths and speaks the
// synchronisation protocol with the peer on each. Whether the application then adopts the
// document depends on the page's part of the project load, which this test does not play.
import { test } from "node:test";
import assert from "node:assert/strict";
import { spawn } from "node:child_process";
import { createRequire } from "node:module";
import readline from "node:readline";
import { Replica } from "../Replica.js";
import { connectDocument } from "../Connection.js";
import { documentObject, newId } from "../DocumentForm.js";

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

async function startApplication() {
  // No browser on the path: the application runs on without its page, as the peer stands in.
  const child = spawn(program, [], { stdio: ["ignore", "pipe", "pipe"], env: { ...process.env, PATH: "/nonexistent" } });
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
