// A replica served over one websocket: the channel opens with step 1 once the socket is open,
// every binary message goes to the channel, and what the channel sends before the socket opens
// waits for it. Takes the browser's WebSocket by default; any class with the same events will do.
import { DocumentChannel } from "./Sync.js";

export function connectDocument(replica, url, { WebSocketClass = globalThis.WebSocket, onError = () => {} } = {}) {
  const socket = new WebSocketClass(url);
  socket.binaryType = "arraybuffer";
  const waiting = [];
  const channel = new DocumentChannel(replica, (bytes) => {
    if (socket.readyState === 1) socket.send(bytes);
    else waiting.push(bytes);
  }, { name: url, onError });
  socket.addEventListener("open", () => {
    channel.open();
    for (const bytes of waiting.splice(0)) socket.send(bytes);
  });
  socket.addEventListener("message", (event) => {
    if (typeof event.data !== "string") channel.receive(new Uint8Array(event.data));
  });
  socket.addEventListener("close", () => channel.close());
  return {
    socket,
    channel,
    close() {
      channel.close();
      socket.close();
    },
  };
}
