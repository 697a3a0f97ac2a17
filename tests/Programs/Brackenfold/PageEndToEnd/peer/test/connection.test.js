import { test } from "node:test";
import assert from "node:assert/strict";
import { createRequire } from "node:module";
import { Replica } from "../Replica.js";
import { connectDocument } from "../Connection.js";

// The independent websocket library of the tests' oracles.
const { WebSocket, WebSocketServer } = createRequire(new URL("../../../../../node_modules/", import.meta.url))("ws");

const until = async (condition, what) => {
  const deadline = Date.now() + 5000;
  while (!condition()) {
    if (Date.now() > deadline) throw new Error(`timed out waiting for ${what}`);
    await new Promise((resolve) => setTimeout(resolve, 5));
  }
};

test("replicas behind real websockets meet through a forwarding server and stay in step", async (t) => {
  // A server that forwards every binary message to the other sockets of the same path.
  const server = new WebSocketServer({ host: "127.0.0.1", port: 0 });
  server.on("connection", (socket, request) => {
    socket.path = request.url;
    socket.on("message", (data, binary) => {
      for (const other of server.clients) if (other !== socket && other.path === socket.path && binary) other.send(data);
    });
  });
  await new Promise((resolve) => server.on("listening", resolve));
  t.after(() => server.close());
  const url = `ws://127.0.0.1:${server.address().port}/document/primary`;

  const a = new Replica({ clientId: 1 });
  const b = new Replica({ clientId: 2 });
  a.getMap("root").set("written", "before connecting");
  const first = connectDocument(a, url, { WebSocketClass: WebSocket });
  await until(() => first.socket.readyState === 1, "the first socket");
  const second = connectDocument(b, url, { WebSocketClass: WebSocket });
  t.after(() => {
    first.close();
    second.close();
  });
  await until(() => b.getMap("root").get("written") === "before connecting", "the first replica's state at the second");
  b.getArray("list").push([1, { nested: true }]);
  await until(() => a.getArray("list").length === 2, "the second replica's edit at the first");
  assert.deepEqual(a.toJSON(), b.toJSON());
});
